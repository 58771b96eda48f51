#ifndef VEXA_SOGLMODELMATRIXELEMENT_H
#define VEXA_SOGLMODELMATRIXELEMENT_H

#include <Inventor/elements/SoModelMatrixElement.h>

// The model matrix of a GL render: every change reloads GL's modelview
// (model times viewing) at once, and a pop restores it.
class VEXA_DLL_API SoGLModelMatrixElement : public SoModelMatrixElement {
  typedef SoModelMatrixElement inherited;
  SO_ELEMENT_HEADER(SoGLModelMatrixElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void makeEltIdentity() override;
  void setElt(const SbMatrix & matrix) override;
  void multElt(const SbMatrix & matrix) override;
  void popMatrixElt(const SbMatrix & matrix) override;

private:
  void loadModelView();

  // The state this element lives in; the *Elt methods get none.
  SoState * state = nullptr;
};

#endif
