#ifndef VEXA_SOCHILDLIST_H
#define VEXA_SOCHILDLIST_H

#include <Inventor/SbPList.h>
#include <Inventor/SoNodeList.h>

#include <unordered_map>

class SoAction;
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

  // Traverses the children in order, each as a step of the current path:
  // off the path, a child whose affectsState() is FALSE is skipped. The
  // length is read again at every step and each child is referenced while
  // traversed, so children may be added or removed meanwhile. A traversal
  // stops when the action has terminated. A child that an insertion left of
  // it moves on is not traversed again.
  void traverse(SoAction * action);
  void traverse(SoAction * action, const int childIndex);
  void traverse(SoAction * action, const int firstChild, const int lastChild);
  // The children up to the last of indices (the children on the path, in
  // increasing order), those between them off the path. After each child
  // the last index is taken again from the action's path code, so edits of
  // the list during the traversal, which the paths follow, are respected.
  void traverseInPath(SoAction * action, const int numIndices, const int * indices);
  // As the action's path code says: along the path when the node holding
  // the list is on it (traverseInPath), otherwise all of them.
  void traverseByPathCode(SoAction * action);
  // Traverses the child at index (which must be valid) and answers the
  // index it has afterwards: an insertion left of it during its traversal
  // moves it on. Groups with rules of their own about which children they
  // traverse go on from there, so that no child is met twice.
  int traverseChild(SoAction * action, const int index);

  void addPathAuditor(SoPath * path);
  void removePathAuditor(SoPath * path);

private:
  SoChildList(const SoChildList &) = delete;
  SoChildList & operator=(const SoChildList &) = delete;

  // Call before the child enters the list, and releaseChild after it left.
  void holdChild(SoNode * child);
  // Stops the parent auditing child unless child is still in the list.
  void releaseChild(SoNode * child);
  void notifyParent();
  // The paths registered now: a path may unregister while it is told.
  SbPList pathsToTell() const;

  SoNode * parent;
  SbPList auditors;
  // How often each child stands in the list, so that holding and releasing
  // a child never searches the list.
  std::unordered_map<const SoNode *, int> occurrences;
};

#endif
