/*
 * A single float, passed straight to the stream's float overloads for reading and writing.
 */
#include <Inventor/fields/SoSFFloat.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFFloat, float, float)

void
SoSFFloat::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFFloat, SoSField);
}

SbBool
SoSFFloat::readValue(SoInput * in)
{
  return in->read(value);
}

void
SoSFFloat::writeValue(SoOutput * out) const
{
  out->write(value);
}
