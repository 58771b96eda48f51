#ifndef VEXA_SOSFROTATION_H
#define VEXA_SOSFROTATION_H

#include <Inventor/SbRotation.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

// A rotation, written as its axis and its angle in radians; the axis read
// is normalised, and a zero axis gives the identity.
class VEXA_DLL_API SoSFRotation : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFRotation, SbRotation, const SbRotation &);

public:
  void getValue(SbVec3f & axis, float & angle) const { getValue().getValue(axis, angle); }
  void setValue(float q0, float q1, float q2, float q3) { setValue(SbRotation(q0, q1, q2, q3)); }
  void setValue(const float q[4]) { setValue(SbRotation(q)); }
  void setValue(const SbVec3f & axis, float angle) { setValue(SbRotation(axis, angle)); }

  // The text form shared with the list of rotations.
  static SbBool readRotation(SoInput * in, SbRotation & rotation);
  static void writeRotation(SoOutput * out, const SbRotation & rotation);
};

#endif
