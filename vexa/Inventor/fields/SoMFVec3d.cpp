/*
 * Stores a list of three-double vectors and leaves their reading and writing to SoTupleValues.
 */
#include <Inventor/fields/SoMFVec3d.h>

#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFVec3d, SbVec3d, const SbVec3d &)

void
SoMFVec3d::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFVec3d, SoMField);
}

void
SoMFVec3d::setValues(const int start, const int num, const double xyz[][3])
{
  // num counts vectors, so a num of 2 takes two rows of xyz, which is 6 doubles.
  SoTupleValues::setValuesFrom<SbVec3d>(*this, start, num, xyz, "SoMFVec3d::setValues");
}

int
SoMFVec3d::readValuesInPlace(SoInput * in, int index, int maxValues)
{
  return SoTupleValues::readValuesInPlace<3>(in, values + index, maxValues);
}

SbBool
SoMFVec3d::read1Value(SoInput * in, int index)
{
  return SoTupleValues::readVector<3>(in, values[index]);
}

void
SoMFVec3d::write1Value(SoOutput * out, int index) const
{
  SoTupleValues::writeVector<3>(out, values[index]);
}
