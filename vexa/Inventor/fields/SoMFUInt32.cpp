/*
 * Reads and writes a list of unsigned 32-bit integers, one number per value.
 */
#include <Inventor/fields/SoMFUInt32.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFUInt32, uint32_t, uint32_t)

void
SoMFUInt32::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFUInt32, SoMField);
}

int
SoMFUInt32::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  // The pointer goes directly into the array, which must already hold maxValues entries from index
  // on.
  return SoTupleValues::readValuesInPlace<1>(in, values + index, maxValues);
}

SbBool
SoMFUInt32::read1Value(SoInput * in, int index)
{
  return in->read(values[index]);
}

void
SoMFUInt32::write1Value(SoOutput * out, int index) const
{
  out->write(values[index]);
}

int
SoMFUInt32::getNumValuesPerLine() const
{
  return 8;
}
