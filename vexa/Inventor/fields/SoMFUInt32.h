/*
 * Declares the multiple-value field of unsigned 32-bit integers, with its own line layout and
 * block reading.
 */
#ifndef VEXA_SOMFUINT32_H
#define VEXA_SOMFUINT32_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFUInt32 : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFUInt32, uint32_t, uint32_t);

protected:
  int getNumValuesPerLine() const override;
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
