#include <Inventor/fields/SoSFName.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFName, SbName, const SbName &)

void
SoSFName::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFName, SoSField);
}

SbBool
SoSFName::readValue(SoInput * in)
{
  return in->read(value);
}

void
SoSFName::writeValue(SoOutput * out) const
{
  out->write(value);
}
