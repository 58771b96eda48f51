/*
 * A list of strings; the quoting and parsing of each entry are left to the SbString overloads of
 * SoInput and SoOutput.
 */
#include <Inventor/fields/SoMFString.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_MFIELD_SOURCE(SoMFString, SbString, const SbString &)

void
SoMFString::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFString, SoMField);
}

SbBool
SoMFString::read1Value(SoInput * in, int index)
{
  return in->read(values[index]);
}

void
SoMFString::write1Value(SoOutput * out, int index) const
{
  out->write(values[index]);
}
