/*
 * Declares a list of matrices, with all its members coming from the field macro.
 */
#ifndef VEXA_SOMFMATRIX_H
#define VEXA_SOMFMATRIX_H

#include <Inventor/SbMatrix.h>
#include <Inventor/fields/SoMField.h>
#include <Inventor/fields/SoSubField.h>

class VEXA_DLL_API SoMFMatrix : public SoMField {
  typedef SoMField inherited;
  SO_MFIELD_HEADER(SoMFMatrix, SbMatrix, const SbMatrix &);
};

#endif
