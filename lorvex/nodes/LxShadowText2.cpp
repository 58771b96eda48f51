#include <lorvex/nodes/LxShadowText2.h>

#include <lorvex/misc/bitmapFont8x12.h>
#include <lorvex/misc/screenText.h>

#include <Inventor/SbString.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

namespace {

const int glyphWidth = bitmapFont8x12::WIDTH;
const int glyphHeight = bitmapFont8x12::HEIGHT;

} // namespace

SO_NODE_SOURCE(LxShadowText2)

void
LxShadowText2::initClass()
{
  SO_NODE_INIT_CLASS(LxShadowText2, SoText2, "Text2");
}

LxShadowText2::LxShadowText2()
{
  SO_NODE_CONSTRUCTOR(LxShadowText2);
  SO_NODE_ADD_FIELD(pixelOffset, (0.0f, 0.0f));
}

LxShadowText2::~LxShadowText2() = default;

void
LxShadowText2::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  if (SoDrawStyleElement::get(state) != SoDrawStyleElement::FILLED) return;
  state->push();
  SoLazyElement::setLightModel(state, SoLazyElement::BASE_COLOR);
  SoMaterialBundle materials(action);
  materials.sendFirst();
  const SbMatrix units = screenText::viewportUnits(state, SoModelMatrixElement::get(state));
  const SbVec2s size = SoViewportRegionElement::get(state).getViewportSizePixels();
  SbVec3f anchor;
  if (screenText::pixelPosition(units, size, SbVec3f(0.0f, 0.0f, 0.0f), anchor)) {
    anchor[0] += pixelOffset.getValue()[0];
    anchor[1] += pixelOffset.getValue()[1];
    drawLines(state, anchor, materials);
  }
  SoGLLazyElement * lazy = SoGLLazyElement::getInstance(state);
  if (lazy) lazy->reset(state, SoLazyElement::DIFFUSE_MASK);
  state->pop();
}

void
LxShadowText2::drawLines(SoState * state, const SbVec3f & anchor, SoMaterialBundle & materials) const
{
  const screenText::PixelCoordinates pixels(SoViewportRegionElement::get(state).getViewportSizePixels());
  const screenText::DepthAndUnpack depth(1);
  float y = anchor[1];
  for (int k = 0; k < string.getNum(); ++k) {
    const SbString & line = string[k];
    float x = lineStart(anchor[0], line.getLength());
    for (int i = 0; i < line.getLength(); ++i, x += float(glyphWidth)) {
      const unsigned char code = screenText::codeAt(line, i);
      if (bitmapFont8x12::glyphNumber(code) == 0) continue;
      screenText::drawOutlinedBitmap(x, y, anchor[2], glyphWidth, glyphHeight,
                                     bitmapFont8x12::characterBitmap(bitmapFont8x12::OUTLINE, code), materials);
    }
    y -= float(glyphHeight) * spacing.getValue();
  }
}

// A justification outside the enum counts as LEFT.
float
LxShadowText2::lineStart(float x, int length) const
{
  const float width = float(glyphWidth * length);
  switch (justification.getValue()) {
  case RIGHT: return x - width;
  case CENTER: return x - width / 2.0f;
  default: return x;
  }
}
