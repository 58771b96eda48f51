#ifndef LORVEX_LXSHADOWTEXT2_H
#define LORVEX_LXSHADOWTEXT2_H

#include <Inventor/fields/SoSFVec2f.h>
#include <Inventor/nodes/SoText2.h>
#include <lorvex/LorvexBasic.h>

class SbVec3f;
class SoMaterialBundle;
class SoState;

// Screen-aligned text in the built-in 8 x 12 bitmap font (outline
// variant), every glyph ringed by one black pixel so that it reads on any
// background. The lines of "string" are 12 x "spacing" pixels apart, the
// first one's lower-left glyph corner at the projected origin moved by
// "pixelOffset". Only drawing is its own: boxes, picks and counts are
// those of SoText2, measured in the current font.
class LORVEX_DLL_API LxShadowText2 : public SoText2 {
  typedef SoText2 inherited;
  SO_NODE_HEADER(LxShadowText2);

public:
  // Pixels, x to the right and y up.
  SoSFVec2f pixelOffset;

  static void initClass();
  LxShadowText2();

  void GLRender(SoGLRenderAction * action) override;

protected:
  ~LxShadowText2() override;

private:
  void drawLines(SoState * state, const SbVec3f & anchor, SoMaterialBundle & materials) const;
  float lineStart(float x, int length) const;
};

#endif
