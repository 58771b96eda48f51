/*
 * Reads and writes a list of signed 32-bit integers, one number per value.
 */
#include <Inventor/fields/SoMFInt32.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFInt32, int32_t, int32_t)

void
SoMFInt32::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFInt32, SoMField);
}

int
SoMFInt32::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  return SoTupleValues::readValuesInPlace<1>(in, values + index, maxValues);
}

SbBool
SoMFInt32::read1Value(SoInput * in, int index)
{
  // Writes straight into the array, so the entry at index must exist before the call.
  return in->read(values[index]);
}

void
SoMFInt32::write1Value(SoOutput * out, int index) const
{
  out->write(values[index]);
}

int
SoMFInt32::getNumValuesPerLine() const
{
  return 8;
}
