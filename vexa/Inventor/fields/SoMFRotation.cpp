/*
 * A list of rotations whose entries are read and written by the single-rotation field's static
 * methods, so both fields share one text form.
 */
#include <Inventor/fields/SoMFRotation.h>

#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFRotation, SbRotation, const SbRotation &)

void
SoMFRotation::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFRotation, SoMField);
}

// Each row of four floats becomes one SbRotation in the shared template.
void
SoMFRotation::setValues(const int start, const int num, const float q[][4])
{
  SoTupleValues::setValuesFrom<SbRotation>(*this, start, num, q, "SoMFRotation::setValues");
}

SbBool
SoMFRotation::read1Value(SoInput * in, int index)
{
  return SoSFRotation::readRotation(in, values[index]);
}

void
SoMFRotation::write1Value(SoOutput * out, int index) const
{
  SoSFRotation::writeRotation(out, values[index]);
}
