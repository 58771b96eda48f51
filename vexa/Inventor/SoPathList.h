#ifndef VEXA_SOPATHLIST_H
#define VEXA_SOPATHLIST_H

#include <Inventor/SoBaseList.h>

class SoPath;

// A list of paths that references what it holds.
class VEXA_DLL_API SoPathList : public SoBaseList {
public:
  SoPathList() = default;
  explicit SoPathList(const int size) : SoBaseList(size) {}
  SoPathList(const SoPathList & other) = default;
  SoPathList & operator=(const SoPathList & other) = default;
  ~SoPathList() override = default;

  void append(SoPath * path);
  void insert(SoPath * path, const int insertBefore);
  void set(const int index, SoPath * path);
  // The first index holding path itself, or -1.
  int find(const SoPath * path) const;
  // The first index holding a path equal to path (same chain), or -1.
  int findPath(const SoPath & path) const;
  SoPath * get(const int index) const;
  SoPath * operator[](const int index) const { return get(index); }

  // Orders the paths by head, the heads in the order they first appear, and
  // under one head by their child indices, a path before those that lead on
  // from its tail. Equal paths keep their order.
  void sort();
  // On a sorted list: drops each path equal to the one kept before it or
  // leading on from its tail, which a traversal of the shorter one covers.
  void uniquify();
};

#endif
