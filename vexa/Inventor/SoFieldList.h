/*
 * A list of bare field pointers; set() overwrites a slot without deleting the old field, and
 * destruction adds no clean-up.
 */
#ifndef VEXA_SOFIELDLIST_H
#define VEXA_SOFIELDLIST_H

#include <Inventor/SbList.h>

class SoField;

class VEXA_DLL_API SoFieldList : public SbList<SoField *> {
public:
  explicit SoFieldList(int sizehint = 4) : SbList<SoField *>(sizehint) {}
  ~SoFieldList() override = default;

  SoField * get(const int index) const { return (*this)[index]; }
  void set(const int index, SoField * field) { (*this)[index] = field; }
};

#endif
