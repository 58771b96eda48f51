#ifndef VEXA_SONODELIST_H
#define VEXA_SONODELIST_H

#include <Inventor/SoBaseList.h>

class SoNode;

// A list of nodes that references what it holds.
class VEXA_DLL_API SoNodeList : public SoBaseList {
public:
  SoNodeList() = default;
  explicit SoNodeList(const int size) : SoBaseList(size) {}
  SoNodeList(const SoNodeList & other) = default;
  SoNodeList & operator=(const SoNodeList & other) = default;
  ~SoNodeList() override = default;

  void append(SoNode * node);
  void insert(SoNode * node, const int insertBefore);
  void set(const int index, SoNode * node);
  // The first index holding node, or -1.
  int find(const SoNode * node) const;
  SoNode * get(const int index) const;
  SoNode * operator[](const int index) const { return get(index); }
};

#endif
