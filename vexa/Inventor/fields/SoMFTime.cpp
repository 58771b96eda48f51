/*
 * A list of times that uses the single-time field's static methods for each entry, so both fields
 * read and write the same text.
 */
#include <Inventor/fields/SoMFTime.h>

#include <Inventor/fields/SoSFTime.h>

SO_MFIELD_SOURCE(SoMFTime, SbTime, const SbTime &)

void
SoMFTime::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFTime, SoMField);
}

SbBool
SoMFTime::read1Value(SoInput * in, int index)
{
  return SoSFTime::readTime(in, values[index]);
}

void
SoMFTime::write1Value(SoOutput * out, int index) const
{
  SoSFTime::writeTime(out, values[index]);
}

// Indices 4, 8 and so on start new lines.
int
SoMFTime::getNumValuesPerLine() const
{
  return 4;
}
