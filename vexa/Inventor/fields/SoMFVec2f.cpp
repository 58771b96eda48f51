/*
 * Stores a list of two-float vectors and leaves their reading and writing to SoTupleValues.
 */
#include <Inventor/fields/SoMFVec2f.h>

#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFVec2f, SbVec2f, const SbVec2f &)

void
SoMFVec2f::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFVec2f, SoMField);
}

void
SoMFVec2f::setValues(const int start, const int num, const float xy[][2])
{
  // num counts vectors, not floats: a num of 3 takes three rows of xy, which is 6 floats.
  SoTupleValues::setValuesFrom<SbVec2f>(*this, start, num, xy, "SoMFVec2f::setValues");
}

int
SoMFVec2f::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  return SoTupleValues::readValuesInPlace<2>(in, values + index, maxValues);
}

SbBool
SoMFVec2f::read1Value(SoInput * in, int index)
{
  return SoTupleValues::readVector<2>(in, values[index]);
}

void
SoMFVec2f::write1Value(SoOutput * out, int index) const
{
  SoTupleValues::writeVector<2>(out, values[index]);
}
