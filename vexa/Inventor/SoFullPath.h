#ifndef VEXA_SOFULLPATH_H
#define VEXA_SOFULLPATH_H

#include <Inventor/SoPath.h>

// The view of a path that shows hidden children (kit parts, file contents)
// too: cast an SoPath pointer to it, and back. It is never made itself and
// adds no data. It is no subclass of SoPath, so that the cast views a real
// SoPath without claiming it is of another dynamic type.
class VEXA_DLL_API SoFullPath {
public:
  SoNode * getHead() const { return path()->getHead(); }
  SoNode * getTail() const { return path()->getNode(getLength() - 1); }
  SoNode * getNode(const int index) const { return path()->getNode(index); }
  SoNode * getNodeFromTail(const int index) const { return path()->getNode(getLength() - 1 - index); }
  int getIndex(const int index) const { return path()->getIndex(index); }
  int getIndexFromTail(const int index) const { return path()->getIndex(getLength() - 1 - index); }
  int getLength() const { return path()->getFullLength(); }
  SbBool containsNode(const SoNode * node) const { return path()->containsNode(node); }
  SbBool containsPath(const SoPath * other) const { return path()->containsPath(other); }
  int findNode(const SoNode * node) const { return path()->findNode(node); }
  SoPath * copy(const int startFromNodeIndex = 0, int numNodes = 0) const
  {
    return path()->copy(startFromNodeIndex, numNodes);
  }

  void append(const int childIndex) { path()->append(childIndex); }
  void append(SoNode * childNode) { path()->append(childNode); }
  void push(const int childIndex) { path()->push(childIndex); }
  void pop() { path()->pop(); }
  void truncate(const int length) { path()->truncate(length); }

  void ref() const { path()->ref(); }
  void unref() const { path()->unref(); }
  void unrefNoDelete() const { path()->unrefNoDelete(); }
  int32_t getRefCount() const { return path()->getRefCount(); }

  operator SoPath *() { return path(); }
  operator const SoPath *() const { return path(); }

private:
  SoFullPath() = delete;
  ~SoFullPath() = delete;
  SoFullPath(const SoFullPath &) = delete;
  SoFullPath & operator=(const SoFullPath &) = delete;

  SoPath * path() { return reinterpret_cast<SoPath *>(this); }
  const SoPath * path() const { return reinterpret_cast<const SoPath *>(this); }
};

#endif
