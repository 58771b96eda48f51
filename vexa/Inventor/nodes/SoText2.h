#ifndef VEXA_SOTEXT2_H
#define VEXA_SOTEXT2_H

#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>

class SoScreenAnchor;
class SoState;
class SoTextLayout;

// Text drawn flat on the screen with bitmap glyphs of the current font,
// the font size in pixels. The first baseline starts at the projected
// origin; further lines go down the screen. Bounding boxes and picks
// measure the text where it appears on the screen, lying in the plane of
// the origin that faces the viewer.
class VEXA_DLL_API SoText2 : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoText2);

public:
  enum Justification { LEFT = 1, RIGHT = 2, CENTER = 3 };

  SoMFString string;
  SoSFFloat spacing;
  SoSFEnum justification;

  static void initClass();
  SoText2();

  void GLRender(SoGLRenderAction * action) override;
  // Picks character cells; the picked point's detail is an SoTextDetail.
  void rayPick(SoRayPickAction * action) override;
  // One text for each string.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoText2() override;

  // Screen text has no primitives.
  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void layout(SoState * state, SoTextLayout & text) const;
  void drawGlyphs(const SoScreenAnchor & anchor, const SoTextLayout & text) const;
};

#endif
