#ifndef VEXA_SOVIEWINGMATRIXELEMENT_H
#define VEXA_SOVIEWINGMATRIXELEMENT_H

#include <Inventor/elements/SoReplacedMatrixElement.h>

// The matrix from world space to camera space, set by cameras.
class VEXA_DLL_API SoViewingMatrixElement : public SoReplacedMatrixElement {
  typedef SoReplacedMatrixElement inherited;
  SO_ELEMENT_HEADER(SoViewingMatrixElement);

public:
  static void initClass();

  static void set(SoState * state, SoNode * node, const SbMatrix & matrix);
  // The identity when the action does not enable the element.
  static const SbMatrix & get(SoState * state);
};

#endif
