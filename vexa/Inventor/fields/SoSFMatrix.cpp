/*
 * Builds the matrix field from the shared macros and moves its text through two static helpers
 * that handle 16 floats in one run.
 */
#include <Inventor/fields/SoSFMatrix.h>

#include <Inventor/fields/SoTupleValues.h>

SO_SFIELD_SOURCE(SoSFMatrix, SbMatrix, const SbMatrix &)

void
SoSFMatrix::initClass()
{
  SO_SFIELD_INTERNAL_INIT_CLASS(SoSFMatrix, SoSField);
}

SbBool
SoSFMatrix::readValue(SoInput * in)
{
  return readMatrix(in, value);
}

void
SoSFMatrix::writeValue(SoOutput * out) const
{
  writeMatrix(out, value);
}

SbBool
SoSFMatrix::readMatrix(SoInput * in, SbMatrix & matrix)
{
  float numbers[16];
  // The matrix is set after all 16 numbers are in, so a failed read leaves it as it was.
  if (!SoTupleValues::readNumbers(in, numbers, 16)) return FALSE;
  matrix.setValue(numbers);
  return TRUE;
}

void
SoSFMatrix::writeMatrix(SoOutput * out, const SbMatrix & matrix)
{
  SoTupleValues::writeNumbers(out, matrix.getValue()[0], 16);
}
