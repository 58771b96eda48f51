#ifndef VEXA_SOBASELIST_H
#define VEXA_SOBASELIST_H

#include <Inventor/SbPList.h>

class SoBase;

// A list of SoBase pointers that, unless told otherwise, references what it
// holds: appending refs, removing and destroying the list unrefs.
class VEXA_DLL_API SoBaseList : public SbPList {
public:
  SoBaseList();
  explicit SoBaseList(const int size);
  SoBaseList(const SoBaseList & other);
  ~SoBaseList() override;

  SoBaseList & operator=(const SoBaseList & other);

  void append(SoBase * base);
  void insert(SoBase * base, const int insertBefore);
  void remove(const int index);
  void removeAll() { truncate(0); }
  void truncate(const int length);
  void copy(const SoBaseList & other);
  void set(const int index, SoBase * base);
  SoBase * get(const int index) const;
  SoBase * operator[](const int index) const { return get(index); }

  // Only for an empty list: whether it references what it holds.
  void addReferences(const SbBool flag);
  SbBool isReferencing() const { return referencing; }

private:
  SbBool referencing;
};

#endif
