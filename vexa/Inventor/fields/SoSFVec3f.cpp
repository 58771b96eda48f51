/*
 * Builds a field of one SbVec3f from the shared macros; its text is handled by SoTupleValues as
 * three components.
 */
#include <Inventor/fields/SoSFVec3f.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFVec3f, SbVec3f, const SbVec3f &)

void
SoSFVec3f::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFVec3f, SoSField);
}

SbBool
SoSFVec3f::readValue(SoInput * in)
{
  return SoTupleValues::readVector<3>(in, value);
}

void
SoSFVec3f::writeValue(SoOutput * out) const
{
  SoTupleValues::writeVector<3>(out, value);
}
