/*
 * Builds a field of one int32_t from the shared macros; reading and writing go straight to the
 * stream classes.
 */
#include <Inventor/fields/SoSFInt32.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFInt32, int32_t, int32_t)

void
SoSFInt32::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFInt32, SoSField);
}

SbBool
SoSFInt32::readValue(SoInput * in)
{
  return in->read(value);
}

void
SoSFInt32::writeValue(SoOutput * out) const
{
  out->write(value);
}
