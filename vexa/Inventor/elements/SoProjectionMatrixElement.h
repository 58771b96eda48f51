#ifndef VEXA_SOPROJECTIONMATRIXELEMENT_H
#define VEXA_SOPROJECTIONMATRIXELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/elements/SoReplacedElement.h>

// The matrix from camera space to clip space, set by cameras. The GL
// variant overrides setElt to load GL's projection as well.
class VEXA_DLL_API SoProjectionMatrixElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoProjectionMatrixElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

  static void set(SoState * state, SoNode * node, const SbMatrix & matrix);
  // The default when the action does not enable the element.
  static const SbMatrix & get(SoState * state);

protected:
  virtual void setElt(const SbMatrix & matrix);

  SbMatrix matrixValue;
};

#endif
