/*
 * Builds a field of one SbVec2f from the shared macros; its text is handled by SoTupleValues as
 * two components.
 */
#include <Inventor/fields/SoSFVec2f.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFVec2f, SbVec2f, const SbVec2f &)

void
SoSFVec2f::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFVec2f, SoSField);
}

SbBool
SoSFVec2f::readValue(SoInput * in)
{
  return SoTupleValues::readVector<2>(in, value);
}

void
SoSFVec2f::writeValue(SoOutput * out) const
{
  SoTupleValues::writeVector<2>(out, value);
}
