#ifndef VEXA_SOGLPROJECTIONMATRIXELEMENT_H
#define VEXA_SOGLPROJECTIONMATRIXELEMENT_H

#include <Inventor/elements/SoProjectionMatrixElement.h>

// The projection matrix of a GL render: setting it loads GL's projection
// at once, and a pop restores it.
class VEXA_DLL_API SoGLProjectionMatrixElement : public SoProjectionMatrixElement {
  typedef SoProjectionMatrixElement inherited;
  SO_ELEMENT_HEADER(SoGLProjectionMatrixElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void setElt(const SbMatrix & matrix) override;
};

#endif
