#ifndef VEXA_SOSFMATRIX_H
#define VEXA_SOSFMATRIX_H

#include <Inventor/SbMatrix.h>
#include <Inventor/fields/SoSField.h>
#include <Inventor/fields/SoSubField.h>

// A 4x4 matrix, written as its 16 numbers row by row.
class VEXA_DLL_API SoSFMatrix : public SoSField {
  typedef SoSField inherited;
  SO_SFIELD_HEADER(SoSFMatrix, SbMatrix, const SbMatrix &);

public:
  // The text form shared with the list of matrices.
  static SbBool readMatrix(SoInput * in, SbMatrix & matrix);
  static void writeMatrix(SoOutput * out, const SbMatrix & matrix);
};

#endif
