/*
 * Builds a field of one SbVec4f from the shared macros; its text is handled by SoTupleValues as
 * four components.
 */
#include <Inventor/fields/SoSFVec4f.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFVec4f, SbVec4f, const SbVec4f &)

void
SoSFVec4f::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFVec4f, SoSField);
}

SbBool
SoSFVec4f::readValue(SoInput * in)
{
  return SoTupleValues::readVector<4>(in, value);
}

void
SoSFVec4f::writeValue(SoOutput * out) const
{
  SoTupleValues::writeVector<4>(out, value);
}
