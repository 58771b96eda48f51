/*
 * Reads and writes a list of unsigned 16-bit integers, one number per value.
 */
#include <Inventor/fields/SoMFUShort.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFUShort, uint16_t, uint16_t)

void
SoMFUShort::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFUShort, SoMField);
}

int
SoMFUShort::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  return SoTupleValues::readValuesInPlace<1>(in, values + index, maxValues);
}

SbBool
SoMFUShort::read1Value(SoInput * in, int index)
{
  // The entry at index must already exist, as nothing here grows the array.
  return in->read(values[index]);
}

void
SoMFUShort::write1Value(SoOutput * out, int index) const
{
  out->write(values[index]);
}

int
SoMFUShort::getNumValuesPerLine() const
{
  return 8;
}
