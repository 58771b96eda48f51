/*
 * Builds a field of one SbVec2s from the shared macros; its text is handled by SoTupleValues as
 * two components.
 */
#include <Inventor/fields/SoSFVec2s.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFVec2s, SbVec2s, const SbVec2s &)

void
SoSFVec2s::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFVec2s, SoSField);
}

SbBool
SoSFVec2s::readValue(SoInput * in)
{
  return SoTupleValues::readVector<2>(in, value);
}

void
SoSFVec2s::writeValue(SoOutput * out) const
{
  SoTupleValues::writeVector<2>(out, value);
}
