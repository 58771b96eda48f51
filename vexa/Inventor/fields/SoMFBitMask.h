#ifndef VEXA_SOMFBITMASK_H
#define VEXA_SOMFBITMASK_H

#include <Inventor/fields/SoMFEnum.h>

// A list of bit masks named by one enum table, with SoSFBitMask's text form.
class VEXA_DLL_API SoMFBitMask : public SoMFEnum {
  typedef SoMFEnum inherited;
  SO_MFIELD_DERIVED_HEADER(SoMFBitMask, int, int);

protected:
  SbBool read1Value(SoInput * in, int index) override;
  void write1Value(SoOutput * out, int index) const override;
};

#endif
