#ifndef VEXA_SOPATH_H
#define VEXA_SOPATH_H

#include <Inventor/SbIntList.h>
#include <Inventor/SbPList.h>
#include <Inventor/SoNodeList.h>
#include <Inventor/misc/SoBase.h>

class SoNode;
class SoPathList;

// A chain of nodes from a head down the child lists: each node after the
// head is given by its index among its parent's children. A path
// references its nodes, hears of every change under its head and tells its
// own auditors of those and of its own edits. Edits of the child lists on
// the path keep it right (see SoChildList).
class VEXA_DLL_API SoPath : public SoBase {
  typedef SoBase inherited;

public:
  static void initClass();
  static SoType getClassTypeId();
  SoType getTypeId() const override;

  SoPath();
  explicit SoPath(const int approxLength);
  explicit SoPath(SoNode * head);

  // Starts the path over at node.
  void setHead(SoNode * node);
  SoNode * getHead() const;
  // Appends the child of that index of the tail.
  void append(const int childIndex);
  // Appends the first occurrence of childNode among the tail's children.
  void append(SoNode * childNode);
  // Appends fromPath, whose head has to be this path's tail.
  void append(const SoPath * fromPath);
  // Appending, popping, copying and comparing work on the whole chain.
  void push(const int childIndex) { append(childIndex); }
  void pop() { truncate(getFullLength() - 1); }

  // The tail and the length are those of the public part: the path ends at
  // the first node whose children are hidden (a node with children that is
  // no group), though it may go on below it. SoFullPath shows all.
  SoNode * getTail() const;
  // Any node of the whole chain; NULL when index is out of range.
  SoNode * getNode(const int index) const;
  SoNode * getNodeFromTail(const int index) const;
  // The child index of node index in its parent (-1 for the head and out of range).
  int getIndex(const int index) const;
  int getIndexFromTail(const int index) const;
  int getLength() const;
  // The length with the hidden children.
  int getFullLength() const { return nodes.getLength(); }
  // Keeps the first length nodes of the whole chain.
  void truncate(const int length);

  // The position of node in the chain, or -1.
  int findNode(const SoNode * node) const;
  SbBool containsNode(const SoNode * node) const { return findNode(node) >= 0; }
  // TRUE when the chain of path lies within this chain, in order.
  SbBool containsPath(const SoPath * path) const;
  // The index of the last node both paths share from their heads, or -1.
  int findFork(const SoPath * path) const;
  // A new path of numNodes nodes from startFromNodeIndex; 0 takes all up to
  // the tail. Unreferenced.
  SoPath * copy(const int startFromNodeIndex = 0, int numNodes = 0) const;

  friend VEXA_DLL_API int operator==(const SoPath & p1, const SoPath & p2);
  friend VEXA_DLL_API int operator!=(const SoPath & p1, const SoPath & p2) { return !(p1 == p2); }

  static SoPath * getByName(const SbName & name);
  static int getByName(const SbName & name, SoPathList & list);

  // Told by the child list of parent when it changes.
  void insertIndex(SoNode * parent, const int newIndex);
  void removeIndex(SoNode * parent, const int oldIndex);
  void replaceIndex(SoNode * parent, const int index, SoNode * newChild);

  // Reads "head numIndices index...", the body of a path in a file.
  SbBool readInstance(SoInput * in, unsigned short flags) override;

protected:
  ~SoPath() override;

private:
  static void * createInstance();
  SoNode * getFullTail() const;

  void appendNode(SoNode * node, const int childIndex);
  // Registers with the child lists of the first length - 1 nodes, and only
  // those.
  void updateChildListAuditing(const int length);
  void auditHead(SbBool flag);
  // Tells the auditors that the path changed.
  void pathChanged();

  static SoType classTypeId;

  SoNodeList nodes;
  SbIntList indices;
  // The child lists this path is registered with.
  SbPList auditedLists;
};

#endif
