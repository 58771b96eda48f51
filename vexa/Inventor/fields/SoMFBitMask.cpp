/*
 * Changes only the text form of the inherited enum list: each value is read and written by
 * SoSFBitMask, using the inherited name table.
 */
#include <Inventor/fields/SoMFBitMask.h>

#include <Inventor/fields/SoSFBitMask.h>

SO_MFIELD_DERIVED_SOURCE(SoMFBitMask, int, int)

void
SoMFBitMask::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFBitMask, SoMFEnum);
}

SbBool
SoMFBitMask::read1Value(SoInput * in, int index)
{
  return SoSFBitMask::readMask(in, enums, values[index]);
}

void
SoMFBitMask::write1Value(SoOutput * out, int index) const
{
  SoSFBitMask::writeMask(out, enums, values[index]);
}
