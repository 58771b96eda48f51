/*
 * Builds the rotation field from the shared macros; two static helpers turn a rotation into four
 * numbers and back.
 */
#include <Inventor/fields/SoSFRotation.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFRotation, SbRotation, const SbRotation &)

void
SoSFRotation::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFRotation, SoSField);
}

SbBool
SoSFRotation::readValue(SoInput * in)
{
  return readRotation(in, value);
}

void
SoSFRotation::writeValue(SoOutput * out) const
{
  writeRotation(out, value);
}

SbBool
SoSFRotation::readRotation(SoInput * in, SbRotation & rotation)
{
  float axisAndAngle[4];
  if (!SoTupleValues::readNumbers(in, axisAndAngle, 4)) return FALSE;
  rotation.setValue(SbVec3f(axisAndAngle), axisAndAngle[3]);
  return TRUE;
}

void
SoSFRotation::writeRotation(SoOutput * out, const SbRotation & rotation)
{
  SbVec3f axis;
  float angle;
  // Axis and angle are worked out from the rotation, so an axis read as 0 0 2 is not written back
  // with that length.
  rotation.getValue(axis, angle);
  SoTupleValues::writeVector<3>(out, axis);
  out->write(' ');
  out->write(angle);
}
