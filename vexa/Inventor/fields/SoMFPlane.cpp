/*
 * A list of planes that shares its text form with the single-plane field: each entry is read and
 * written by SoSFPlane's static methods.
 */
#include <Inventor/fields/SoMFPlane.h>

#include <Inventor/fields/SoSFPlane.h>

SO_MFIELD_SOURCE(SoMFPlane, SbPlane, const SbPlane &)

void
SoMFPlane::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFPlane, SoMField);
}

SbBool
SoMFPlane::read1Value(SoInput * in, int index)
{
  return SoSFPlane::readPlane(in, values[index]);
}

void
SoMFPlane::write1Value(SoOutput * out, int index) const
{
  SoSFPlane::writePlane(out, values[index]);
}
