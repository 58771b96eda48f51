#include <Inventor/fields/SoSFTime.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_SFIELD_SOURCE(SoSFTime, SbTime, const SbTime &)

void
SoSFTime::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFTime, SoSField);
}

SbBool
SoSFTime::readValue(SoInput * in)
{
  double seconds;
  if (!in->read(seconds)) return FALSE;
  value.setValue(seconds);
  return TRUE;
}

void
SoSFTime::writeValue(SoOutput * out) const
{
  out->write(value.getValue());
}
