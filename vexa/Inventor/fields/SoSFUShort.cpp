/*
 * Builds a field of one uint16_t from the shared macros; reading and writing go straight to the
 * stream classes.
 */
#include <Inventor/fields/SoSFUShort.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFUShort, uint16_t, uint16_t)

void
SoSFUShort::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFUShort, SoSField);
}

SbBool
SoSFUShort::readValue(SoInput * in)
{
  return in->read(value);
}

void
SoSFUShort::writeValue(SoOutput * out) const
{
  out->write(value);
}
