#ifndef VEXA_SOVIEWINGMATRIXELEMENT_H
#define VEXA_SOVIEWINGMATRIXELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/elements/SoReplacedElement.h>

// The matrix from world space to camera space, set by cameras. The GL
// variant overrides setElt to load GL's modelview as well.
class VEXA_DLL_API SoViewingMatrixElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(SoViewingMatrixElement);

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
