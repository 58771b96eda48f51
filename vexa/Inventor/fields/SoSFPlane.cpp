/*
 * Builds the plane field from the shared macros; two static helpers turn a plane into four numbers
 * and back.
 */
#include <Inventor/fields/SoSFPlane.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFPlane, SbPlane, const SbPlane &)

void
SoSFPlane::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFPlane, SoSField);
}

SbBool
SoSFPlane::readValue(SoInput * in)
{
  return readPlane(in, value);
}

void
SoSFPlane::writeValue(SoOutput * out) const
{
  writePlane(out, value);
}

SbBool
SoSFPlane::readPlane(SoInput * in, SbPlane & plane)
{
  float normalAndDistance[4];
  // The plane is assigned after all four numbers are in, so a failed read leaves it unchanged.
  if (!SoTupleValues::readNumbers(in, normalAndDistance, 4)) return FALSE;
  plane = SbPlane(SbVec3f(normalAndDistance), normalAndDistance[3]);
  return TRUE;
}

void
SoSFPlane::writePlane(SoOutput * out, const SbPlane & plane)
{
  SoTupleValues::writeVector<3>(out, plane.getNormal());
  out->write(' ');
  out->write(plane.getDistanceFromOrigin());
}
