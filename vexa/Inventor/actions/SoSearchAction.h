#ifndef VEXA_SOSEARCHACTION_H
#define VEXA_SOSEARCHACTION_H

#include <Inventor/SbName.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

// Finds the nodes of a scene graph that are a given node, of a given type
// or of a given name (all that are set must hold), and the paths to them.
// Switches are followed to their chosen child unless searching all, which
// also sees every child of switches and hidden children.
class VEXA_DLL_API SoSearchAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoSearchAction);

public:
  enum LookFor { NODE = 0x01, TYPE = 0x02, NAME = 0x04 };
  enum Interest { FIRST, LAST, ALL };

  static void initClass();

  SoSearchAction();
  ~SoSearchAction() override;

  // Forgets what to look for and what was found.
  void reset();

  // The node is compared by address only; the search does not hold it.
  void setNode(SoNode * node);
  SoNode * getNode() const { return node; }
  void setType(const SoType type, const SbBool derivedIsOk = TRUE);
  SoType getType(SbBool & derivedIsOk) const;
  void setName(const SbName & name);
  const SbName & getName() const { return name; }
  // LookFor bits or'ed: which of node, type and name count.
  void setFind(const int what) { lookingFor = what; }
  int getFind() const { return lookingFor; }
  void setInterest(const Interest interest) { this->interest = interest; }
  Interest getInterest() const { return interest; }
  void setSearchingAll(const SbBool flag) { searchingAll = flag; }
  SbBool isSearchingAll() const { return searchingAll; }

  // The path found by a FIRST or LAST search; NULL when none.
  SoPath * getPath() const { return retPath; }
  // The paths found by an ALL search, in the order found.
  SoPathList & getPaths() { return retPaths; }
  // TRUE once a FIRST search has matched; LAST and ALL answer through
  // their paths.
  SbBool isFound() const { return found; }
  void setFound();
  // Records a path found (the search takes the reference); a FIRST search
  // ends with it.
  void addPath(SoPath * path);

  // TRUE when node is what the search looks for.
  SbBool isSought(const SoNode * node) const;

protected:
  void beginTraversal(SoNode * node) override;

private:
  void releasePaths();

  SoNode * node;
  SoType type;
  SbBool derivedOk;
  SbName name;
  int lookingFor;
  Interest interest;
  SbBool searchingAll;
  SbBool found;
  SoPath * retPath;
  SoPathList retPaths;
};

#endif
