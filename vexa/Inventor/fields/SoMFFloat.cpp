/*
 * Reads and writes a list of floats, one number per value, on top of what the field macros supply.
 */
#include <Inventor/fields/SoMFFloat.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFFloat, float, float)

void
SoMFFloat::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFFloat, SoMField);
}

int
SoMFFloat::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  // The array must already have room for maxValues entries from index on.
  return SoTupleValues::readValuesInPlace<1>(in, values + index, maxValues);
}

SbBool
SoMFFloat::read1Value(SoInput * in, int index)
{
  return in->read(values[index]);
}

void
SoMFFloat::write1Value(SoOutput * out, int index) const
{
  out->write(values[index]);
}

int
SoMFFloat::getNumValuesPerLine() const
{
  return 4;
}
