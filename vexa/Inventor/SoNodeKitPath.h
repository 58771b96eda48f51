#ifndef VEXA_SONODEKITPATH_H
#define VEXA_SONODEKITPATH_H

#include <Inventor/SoFullPath.h>

class SoBaseKit;

// The view of a path that shows only its nodekits: the head and every kit
// on the whole chain, hidden children included; the other nodes between
// them are skipped. It adds no data to SoPath; kits make such paths to
// their parts (SoBaseKit::createPathToPart). It is a full path too, so that
// ((SoFullPath *) path)->getTail() is the part.
class VEXA_DLL_API SoNodeKitPath : public SoFullPath {
  typedef SoFullPath inherited;

public:
  explicit SoNodeKitPath(SoNode * head);
  explicit SoNodeKitPath(const int approxLength);

  // The number of kits, the head counted as one.
  int getLength() const;
  SoNode * getTail() const;
  // Kit index from the head (0 is the head); NULL out of range.
  SoNode * getNode(const int index) const;
  SoNode * getNodeFromTail(const int index) const;
  // Keeps the first length kits, and the chain up to the last of them.
  void truncate(const int length);
  // Drops the last kit and the chain down to it.
  void pop();
  // Extends the chain from the last kit down to childKit, which has to be
  // a part of it at some depth (lists and inner kits included).
  void append(SoBaseKit * childKit);
  // Appends fromPath, whose head has to be this path's last kit.
  void append(const SoNodeKitPath * fromPath);
  SbBool containsNode(SoBaseKit * node) const;
  // The index of the last kit both paths share from their heads, or -1.
  int findFork(const SoNodeKitPath * path) const;

  friend VEXA_DLL_API int operator==(const SoNodeKitPath & p1, const SoNodeKitPath & p2);

protected:
  ~SoNodeKitPath() override;

private:
  friend class SoBaseKit;
  // Appends the chain from the whole tail down to node, found among the
  // children, hidden ones included; FALSE when node is not below the tail.
  SbBool appendDownTo(const SoNode * node);
  // The position on the whole chain of kit index, or -1.
  int chainIndexOf(const int index) const;
};

#endif
