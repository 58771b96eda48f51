/*
 * Declares the multiple-value field of unsigned 16-bit integers, with its own line layout and
 * block reading.
 */
#ifndef VEXA_SOMFUSHORT_H
#define VEXA_SOMFUSHORT_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFUShort : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFUShort, uint16_t, uint16_t);

protected:
  int getNumValuesPerLine() const override;
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
