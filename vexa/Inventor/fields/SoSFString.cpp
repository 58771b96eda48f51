/*
 * Builds a field of one SbString from the shared macros; reading and writing go straight to the
 * stream classes.
 */
#include <Inventor/fields/SoSFString.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFString, SbString, const SbString &)

void
SoSFString::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFString, SoSField);
}

SbBool
SoSFString::readValue(SoInput * in)
{
  return in->read(value);
}

void
SoSFString::writeValue(SoOutput * out) const
{
  out->write(value);
}
