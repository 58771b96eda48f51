/*
 * Stores a list of names, with the text of each one handled by SoSFName. Arrays of C strings are
 * turned into SbName values by the shared SoTupleValues helper.
 */
#include <Inventor/fields/SoMFName.h>

#include <Inventor/fields/SoSFName.h>
#include <Inventor/fields/SoTupleValues.h>

SO_MFIELD_SOURCE(SoMFName, SbName, const SbName &)

void
SoMFName::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFName, SoMField);
}

void
SoMFName::setValues(const int start, const int num, const char * names[])
{
  SoTupleValues::setValuesFrom<SbName>(*this, start, num, names, "SoMFName::setValues");
}

SbBool
SoMFName::read1Value(SoInput * in, int index)
{
  return SoSFName::readName(in, values[index]);
}

void
SoMFName::write1Value(SoOutput * out, int index) const
{
  SoSFName::writeName(out, values[index]);
}
