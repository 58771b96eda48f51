/*
 * Stores a list of booleans and leaves the text of each value to SoSFBool, so that single and
 * multiple fields accept and write the same words.
 */
#include <Inventor/fields/SoMFBool.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoOutput.h>
#include <Inventor/fields/SoSFBool.h>

SO_MFIELD_SOURCE(SoMFBool, SbBool, SbBool)

void
SoMFBool::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFBool, SoMField);
}

SbBool
SoMFBool::read1Value(SoInput * in, int index)
{
  return SoSFBool::readBoolean(in, values[index]);
}

void
SoMFBool::write1Value(SoOutput * out, int index) const
{
  SoSFBool::writeBoolean(out, values[index]);
}

int
SoMFBool::getNumValuesPerLine() const
{
  return 8;
}
