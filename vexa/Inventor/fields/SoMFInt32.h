/*
 * Declares the multiple-value field of signed 32-bit integers, with its own line layout and block
 * reading.
 */
#ifndef VEXA_SOMFINT32_H
#define VEXA_SOMFINT32_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFInt32 : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFInt32, int32_t, int32_t);

protected:
  int getNumValuesPerLine() const override;
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
