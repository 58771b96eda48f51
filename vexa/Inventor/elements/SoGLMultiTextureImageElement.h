#ifndef VEXA_SOGLMULTITEXTUREIMAGEELEMENT_H
#define VEXA_SOGLMULTITEXTUREIMAGEELEMENT_H

#include <Inventor/elements/SoMultiTextureImageElement.h>

class SoGLImage;

// The texture image per unit for GL rendering, held as an SoGLImage. set()
// binds the image on its unit at once and sets the texture environment. An
// image with transparent texels turns on the alpha test with
// glAlphaFunc(GL_GREATER, 0), but only when the alpha test is off, so that
// a node's own alpha test and function stay; a pop undoes only what the
// popped element changed and binds the restored images again.
class VEXA_DLL_API SoGLMultiTextureImageElement : public SoMultiTextureImageElement {
  typedef SoMultiTextureImageElement inherited;
  SO_ELEMENT_HEADER(SoGLMultiTextureImageElement);

public:
  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

  // A NULL image leaves the unit without one (texture 0 bound).
  static void set(SoState * state, SoNode * node, const int unit, SoGLImage * image, const Model model,
                  const SbColor & blendColor);
  // The unit's image; NULL when none or not enabled.
  static SoGLImage * get(SoState * state, const int unit = 0);
  // Binds every unit's image again, e.g. after raw GL bound other textures.
  static void rebind(SoState * state);

protected:
  // The one place that tells the shape style whether texturing makes the
  // state transparent.
  static void updateShapeStyleTransparency(SoState * state, SbBool transparent);

private:
  static void setPlain(SoState * state, SoNode * node, const int unit, SoGLImage * image, const Model model,
                       const SbColor & blendColor);
  void bindUnit(SoState * state, const int unit) const;
  void updateAlphaTest();
  SbBool hasTransparentImage() const;

  SoGLImage * images[SoTextureUnits::MAX_UNITS];
  // TRUE when this element turned the alpha test on; the function it
  // replaced is restored with it.
  SbBool enabledAlphaTest = FALSE;
  int savedAlphaFunc = 0;
  float savedAlphaRef = 0.0f;
};

#endif
