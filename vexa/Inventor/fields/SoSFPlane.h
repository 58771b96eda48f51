#ifndef VEXA_SOSFPLANE_H
#define VEXA_SOSFPLANE_H

#include <Inventor/SbPlane.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

// A plane, written as its normal and its distance from the origin; the
// normal read is normalised.
class VEXA_DLL_API SoSFPlane : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFPlane, SbPlane, const SbPlane &);

public:
  // The text form shared with the list of planes.
  static SbBool readPlane(SoInput * in, SbPlane & plane);
  static void writePlane(SoOutput * out, const SbPlane & plane);
};

#endif
