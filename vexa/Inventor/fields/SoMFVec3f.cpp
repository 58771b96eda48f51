/*
 * Stores a list of three-float vectors and leaves their reading and writing to SoTupleValues.
 */
#include <Inventor/fields/SoMFVec3f.h>

#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFVec3f, SbVec3f, const SbVec3f &)

void
SoMFVec3f::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFVec3f, SoMField);
}

void
SoMFVec3f::setValues(const int start, const int num, const float xyz[][3])
{
  SoTupleValues::setValuesFrom<SbVec3f>(*this, start, num, xyz, "SoMFVec3f::setValues");
}

int
SoMFVec3f::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  // maxValues counts whole vectors, since values + index steps by one SbVec3f of three floats.
  return SoTupleValues::readValuesInPlace<3>(in, values + index, maxValues);
}

SbBool
SoMFVec3f::read1Value(SoInput * in, int index)
{
  return SoTupleValues::readVector<3>(in, values[index]);
}

void
SoMFVec3f::write1Value(SoOutput * out, int index) const
{
  SoTupleValues::writeVector<3>(out, values[index]);
}
