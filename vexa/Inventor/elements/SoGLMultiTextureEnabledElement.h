#ifndef VEXA_SOGLMULTITEXTUREENABLEDELEMENT_H
#define VEXA_SOGLMULTITEXTUREENABLEDELEMENT_H

#include <Inventor/elements/SoMultiTextureEnabledElement.h>

// Texturing per unit, switched in GL: init turns GL_TEXTURE_2D off on every
// unit GL has, a change switches the unit's GL_TEXTURE_2D, and a pop
// switches back the units whose value the popped element changed.
class VEXA_DLL_API SoGLMultiTextureEnabledElement : public SoMultiTextureEnabledElement {
  typedef SoMultiTextureEnabledElement inherited;
  SO_ELEMENT_HEADER(SoGLMultiTextureEnabledElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

protected:
  void setElt(const int unit, const SbBool enabled) override;

private:
  static void updateGL(const int unit, const SbBool enabled);
};

#endif
