#ifndef VEXA_SOPROJECTIONMATRIXELEMENT_H
#define VEXA_SOPROJECTIONMATRIXELEMENT_H

#include <Inventor/elements/SoReplacedMatrixElement.h>

// The camera's projection from camera space to clip space, set by cameras.
class VEXA_DLL_API SoProjectionMatrixElement : public SoReplacedMatrixElement {
  typedef SoReplacedMatrixElement inherited;
  SO_ELEMENT_HEADER(SoProjectionMatrixElement);

public:
  static void initClass();

  static void set(SoState * state, SoNode * node, const SbMatrix & matrix);
  // The identity when the action does not enable the element.
  static const SbMatrix & get(SoState * state);
};

#endif
