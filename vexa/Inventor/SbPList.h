/*
 * Adds bounds growth to the pointer storage of SbList: writes past the end enlarge the list.
 */
#ifndef VEXA_SBPLIST_H
#define VEXA_SBPLIST_H

#include <Inventor/SbList.h>

// A list of untyped pointers.
class VEXA_DLL_API SbPList : public SbList<void *> {
public:
  explicit SbPList(int sizehint = 4) : SbList<void *>(sizehint) {}
  SbPList(const SbPList & other) = default;
  SbPList & operator=(const SbPList & other) = default;
  ~SbPList() override = default;

  void * get(const int index) const { return (*this)[index]; }
  void set(const int index, void * item)
  {
    // Slot index exists only once the length is index + 1.
    if (index >= getLength()) expand(index + 1);
    (*this)[index] = item;
  }
};

#endif
