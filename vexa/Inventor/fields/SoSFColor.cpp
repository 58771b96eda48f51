/*
 * A single colour, read and written as three components by the same tuple helpers that serve the
 * vector fields.
 */
#include <Inventor/fields/SoSFColor.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFColor, SbColor, const SbColor &)

void
SoSFColor::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFColor, SoSField);
}

SbBool
SoSFColor::readValue(SoInput * in)
{
  return SoTupleValues::readVector<3>(in, value);
}

void
SoSFColor::writeValue(SoOutput * out) const
{
  SoTupleValues::writeVector<3>(out, value);
}
