/*
 * Reads and writes a list of shorts, one number per value, with block reading left to
 * SoTupleValues.
 */
#include <Inventor/fields/SoMFShort.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFShort, short, short)

void
SoMFShort::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFShort, SoMField);
}

int
SoMFShort::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  // Filling begins at index, so entries before it are kept.
  return SoTupleValues::readValuesInPlace<1>(in, values + index, maxValues);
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

int
SoMFShort::getNumValuesPerLine() const
{
  return 8;
}
