/*
 * Stores a list of four-float vectors and leaves their reading and writing to SoTupleValues.
 */
#include <Inventor/fields/SoMFVec4f.h>

#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFVec4f, SbVec4f, const SbVec4f &)

void
SoMFVec4f::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFVec4f, SoMField);
}

void
SoMFVec4f::setValues(const int start, const int num, const float xyzw[][4])
{
  // num counts vectors, so a num of 2 takes two rows of xyzw, which is 8 floats.
  SoTupleValues::setValuesFrom<SbVec4f>(*this, start, num, xyzw, "SoMFVec4f::setValues");
}

int
SoMFVec4f::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  return SoTupleValues::readValuesInPlace<4>(in, values + index, maxValues);
}

SbBool
SoMFVec4f::read1Value(SoInput * in, int index)
{
  return SoTupleValues::readVector<4>(in, values[index]);
}

void
SoMFVec4f::write1Value(SoOutput * out, int index) const
{
  SoTupleValues::writeVector<4>(out, values[index]);
}
