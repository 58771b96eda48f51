/*
 * Builds the time field from the shared macros; two static helpers carry the time as one double.
 */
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
  return readTime(in, value);
}

void
SoSFTime::writeValue(SoOutput * out) const
{
  writeTime(out, value);
}

SbBool
SoSFTime::readTime(SoInput * in, SbTime & time)
{
  double seconds;
  if (!in->read(seconds)) return FALSE;
  // Reached after a successful read, so a failed one leaves the time unchanged.
  time.setValue(seconds);
  return TRUE;
}

void
SoSFTime::writeTime(SoOutput * out, const SbTime & time)
{
  out->write(time.getValue());
}
