/*
 * Builds a field of one uint32_t from the shared macros; reading and writing go straight to the
 * stream classes.
 */
#include <Inventor/fields/SoSFUInt32.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFUInt32, uint32_t, uint32_t)

void
SoSFUInt32::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFUInt32, SoSField);
}

SbBool
SoSFUInt32::readValue(SoInput * in)
{
  return in->read(value);
}

void
SoSFUInt32::writeValue(SoOutput * out) const
{
  out->write(value);
}
