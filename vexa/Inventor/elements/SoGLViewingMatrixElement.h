#ifndef VEXA_SOGLVIEWINGMATRIXELEMENT_H
#define VEXA_SOGLVIEWINGMATRIXELEMENT_H

#include <Inventor/elements/SoViewingMatrixElement.h>

// The viewing matrix of a GL render: setting it reloads GL's modelview
// (model times viewing) at once, and a pop restores it.
class VEXA_DLL_API SoGLViewingMatrixElement : public SoViewingMatrixElement {
  typedef SoViewingMatrixElement inherited;
  SO_ELEMENT_HEADER(SoGLViewingMatrixElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void setElt(const SbMatrix & matrix) override;

private:
  // The state this element lives in; setElt gets none.
  SoState * state = nullptr;
};

#endif
