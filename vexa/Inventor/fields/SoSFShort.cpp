/*
 * Builds a field of one short from the shared macros; reading and writing go straight to the
 * stream classes.
 */
#include <Inventor/fields/SoSFShort.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFShort, short, short)

void
SoSFShort::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFShort, SoSField);
}

SbBool
SoSFShort::readValue(SoInput * in)
{
  return in->read(value);
}

void
SoSFShort::writeValue(SoOutput * out) const
{
  out->write(value);
}
