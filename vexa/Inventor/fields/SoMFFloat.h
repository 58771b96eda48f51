/*
 * Declares the multiple-value float field, with its own line layout and block reading of values.
 */
#ifndef VEXA_SOMFFLOAT_H
#define VEXA_SOMFFLOAT_H

#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFFloat : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFFloat, float, float);

protected:
  int getNumValuesPerLine() const override;
  int readValuesInPlace(SoInput * in, int index, int maxValues) override;
};

#endif
