#ifndef VEXA_SOGLTEXTUREMATRIXELEMENT_H
#define VEXA_SOGLTEXTUREMATRIXELEMENT_H

#include <Inventor/elements/SoTextureMatrixElement.h>

// The texture matrix, loaded into GL's texture matrix of unit 0 at every
// change and at init; a pop loads the restored matrix again.
class VEXA_DLL_API SoGLTextureMatrixElement : public SoTextureMatrixElement {
  typedef SoTextureMatrixElement inherited;
  SO_ELEMENT_HEADER(SoGLTextureMatrixElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void makeEltIdentity() override;
  void setElt(const SbMatrix & matrix) override;
  void multElt(const SbMatrix & matrix) override;

private:
  void updateGL() const;
};

#endif
