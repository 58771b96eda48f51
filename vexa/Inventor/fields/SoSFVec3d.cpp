/*
 * Builds a field of one SbVec3d from the shared macros; its text is handled by SoTupleValues as
 * three components.
 */
#include <Inventor/fields/SoSFVec3d.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFVec3d, SbVec3d, const SbVec3d &)

void
SoSFVec3d::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFVec3d, SoSField);
}

SbBool
SoSFVec3d::readValue(SoInput * in)
{
  return SoTupleValues::readVector<3>(in, value);
}

void
SoSFVec3d::writeValue(SoOutput * out) const
{
  SoTupleValues::writeVector<3>(out, value);
}
