#ifndef VEXA_SOREPLACEDMATRIXELEMENT_H
#define VEXA_SOREPLACEDMATRIXELEMENT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/elements/SoReplacedElement.h>

// The base of the elements holding one matrix that a node replaces as a
// whole (the viewing and projection matrices). The static helpers take the
// concrete class's stack index; when the action does not enable that
// element, set does nothing and get answers the identity.
class VEXA_DLL_API SoReplacedMatrixElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_ABSTRACT_HEADER(SoReplacedMatrixElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;

protected:
  static void set(const int stackIndex, SoState * state, SoNode * node, const SbMatrix & matrix);
  static const SbMatrix & get(const int stackIndex, SoState * state);

  // Stores the matrix; GL variants load it into GL as well.
  virtual void setElt(const SbMatrix & matrix);

  SbMatrix matrixValue;
};

#endif
