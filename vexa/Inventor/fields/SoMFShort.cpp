/*
 * A list of short integers, each read and written directly by the input and output streams, with
 * long lists broken into lines.
 */
#include <Inventor/fields/SoMFShort.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>

SO_MFIELD_SOURCE(SoMFShort, short, short)

void
SoMFShort::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFShort, SoMField);
}

SbBool
SoMFShort::read1Value(SoInput * in, int index)
{
  return in->read(values[index]);
}

void
SoMFShort::write1Value(SoOutput * out, int index) const
{
  out->write(values[index]);
}

// Index 8, the ninth value, starts the second line.
int
SoMFShort::getNumValuesPerLine() const
{
  return 8;
}
