#ifndef VEXA_SOCHILDLIST_H
#define VEXA_SOCHILDLIST_H

#include <Inventor/SbPList.h>
#include <Inventor/SoNodeList.h>

class SoNode;
class SoPath;

// The children of a node. It references them, makes the parent an auditor
// of each, so that changes below reach the parent, and tells the parent
// of every edit. Paths through the parent register with the list, so that
// edits keep their child indices right: an insertion or removal before a
// path's child shifts its index, removing the path's child cuts the path
// there, and replacing it keeps the index with the new child.
class VEXA_DLL_API SoChildList : public SoNodeList {
public:
  explicit SoChildList(SoNode * parent);
  SoChildList(SoNode * parent, const int size);
  SoChildList(SoNode * parent, const SoChildList & list);
  ~SoChildList() override;

  void append(SoNode * child);
  void insert(SoNode * child, const int addBefore);
  void remove(const int index);
  void truncate(const int length);
  void copy(const SoChildList & list);
  void set(const int index, SoNode * child);

  void addPathAuditor(SoPath * path);
  void removePathAuditor(SoPath * path);

private:
  SoChildList(const SoChildList &) = delete;
  SoChildList & operator=(const SoChildList &) = delete;

  void holdChild(SoNode * child);
  // Stops the parent auditing child unless child is still in the list.
  void releaseChild(SoNode * child);
  void notifyParent();
  // The paths registered now: a path may unregister while it is told.
  SbPList pathsToTell() const;

  SoNode * parent;
  SbPList auditors;
};

#endif
