#ifndef VEXA_SOSFBITMASK_H
#define VEXA_SOSFBITMASK_H

#include <Inventor/fields/SoSFEnum.h>

// An enum whose value is any combination of the named bits, written as
// "( A | B )" or a single name; bits no name covers are written as one
// hexadecimal integer, and integers are read anywhere a name may stand.
class VEXA_DLL_API SoSFBitMask : public SoSFEnum {
  typedef SoSFEnum inherited;
  SO_SFIELD_DERIVED_HEADER(SoSFBitMask, int, int);

public:
  SbBool readValue(SoInput * in) override;
  void writeValue(SoOutput * out) const override;

  // The text form shared with the list of bit masks.
  static SbBool readMask(SoInput * in, const SoEnumTable & names, int & mask);
  static void writeMask(SoOutput * out, const SoEnumTable & names, int mask);
};

#endif
