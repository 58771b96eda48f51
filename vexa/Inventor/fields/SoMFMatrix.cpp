/*
 * Stores a list of matrices and leaves the text of each one to SoSFMatrix, so single and multiple
 * fields share one form.
 */
#include <Inventor/fields/SoMFMatrix.h>

#include <Inventor/fields/SoSFMatrix.h>

SO_MFIELD_SOURCE(SoMFMatrix, SbMatrix, const SbMatrix &)

void
SoMFMatrix::initClass()
{
  SO_MFIELD_INTERNAL_INIT_CLASS(SoMFMatrix, SoMField);
}

SbBool
SoMFMatrix::read1Value(SoInput * in, int index)
{
  return SoSFMatrix::readMatrix(in, values[index]);
}

void
SoMFMatrix::write1Value(SoOutput * out, int index) const
{
  SoSFMatrix::writeMatrix(out, values[index]);
}
