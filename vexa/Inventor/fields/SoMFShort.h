/*
 * Declares the multiple-value field of shorts, with its own line layout and block reading of
 * values.
 */
#ifndef VEXA_SOMFSHORT_H
#define VEXA_SOMFSHORT_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFShort : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFShort, short, short);

protected:
  int getNumValuesPerLine() const override;
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
