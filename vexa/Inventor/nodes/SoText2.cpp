/*
 * Draws, picks and measures text that keeps its size on the screen. Each of these builds a fresh
 * layout from the fields and the font in the traversal state, and a screen anchor that ties pixel
 * positions to the projected object origin. Rendering walks the glyphs with GL bitmaps, while
 * picking and bounding boxes turn the layout's boxes back into object space through the anchor.
 */
#include <Inventor/nodes/SoText2.h>

#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoTextDetail.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/misc/SoGlyph.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoScreenAnchor.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/misc/SoTextLayout.h>

#include <GL/gl.h>

SO_NODE_SOURCE(SoText2)

void
SoText2::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoText2, SoShape, "Shape");
}

SoText2::SoText2()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoText2);
  SO_NODE_ADD_FIELD(string, (""));
  SO_NODE_ADD_FIELD(spacing, (1.0f));
  SO_NODE_ADD_FIELD(justification, (LEFT));

  SO_NODE_DEFINE_ENUM_VALUE(Justification, LEFT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, RIGHT);
  SO_NODE_DEFINE_ENUM_VALUE(Justification, CENTER);
  SO_NODE_SET_SF_ENUM_TYPE(justification, Justification);
}

SoText2::~SoText2() = default;

// Rendering, picking and the bounding box must all lay out through here, or the text would be hit
// or measured somewhere other than where it is drawn.
void
SoText2::layout(SoState * state, SoTextLayout & text) const
{
  text.layoutBitmaps(string, SoFontNameElement::get(state), SoFontSizeElement::get(state), spacing.getValue(),
                     justification.getValue());
}

void
SoText2::GLRender(SoGLRenderAction * action)
{
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  const SoScreenAnchor anchor(state);
  if (!anchor.isVisible()) return;
  SoTextLayout text;
  layout(state, text);

  SoMaterialBundle materials(action);
  materials.sendFirst();
  materials.send(0, FALSE);
  // Bitmaps take the current colour as it is when the raster position is
  // set: unlit and untextured.
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  SoScreenAnchor::beginPixelTransfer();
  drawGlyphs(anchor, text);
  SoScreenAnchor::endPixelTransfer();
  // Brings back the lighting and texturing switches saved by the push, so no return may be added
  // between the two.
  glPopAttrib();
}

void
SoText2::drawGlyphs(const SoScreenAnchor & anchor, const SoTextLayout & text) const
{
  anchor.setRasterPosition(SbVec2f(0.0f, 0.0f));
  // Mirrors GL's raster position relative to the anchor, because glBitmap can only move it by a
  // difference.
  SbVec2f raster(0.0f, 0.0f);
  for (int l = 0; l < text.getNumLines(); ++l) {
    for (const SoTextLayout::Glyph & g : text.getLine(l).glyphs) {
      SbVec2s size;
      SbVec2s pos;
      const unsigned char * bits = g.glyph->getBitmap(size, pos);
      // A glyph without a bitmap leaves raster where it was, and the next move covers the gap:
      // with pens at 0, 7 and 14 and nothing to draw at 7, the second move is 14.
      if (!bits) continue;
      const SbVec2f move = g.pen - raster;
      // An empty bitmap draws nothing and only shifts the raster position.
      glBitmap(0, 0, 0.0f, 0.0f, move[0], move[1], nullptr);
      raster = g.pen;
      // pos is the bitmap's left and top edge relative to the pen. For size 8 by 10 and pos (1, 9)
      // the origin is (-1, 1), so the rows run from 1 below the baseline to 9 above it. The zero
      // advance keeps GL at the pen, as raster assumes.
      glBitmap(size[0], size[1], -pos[0], size[1] - pos[1], 0.0f, 0.0f, bits);
    }
  }
}

void
SoText2::rayPick(SoRayPickAction * action)
{
  if (!shouldRayPick(action)) return;
  // The cell tests and the points they yield are in object space, so the ray has to be converted
  // first.
  computeObjectSpaceRay(action);
  SoState * state = action->getState();
  const SoScreenAnchor anchor(state);
  if (!anchor.isProjectable()) return;
  SoTextLayout text;
  layout(state, text);
  for (int l = 0; l < text.getNumLines(); ++l) {
    const SoTextLayout::Line & line = text.getLine(l);
    for (int g = 0; g < static_cast<int>(line.glyphs.size()); ++g) {
      SbVec3f point;
      if (!anchor.intersect(action, text.getCellBox(l, g), point)) continue;
      SoPickedPoint * pp = action->addIntersection(point);
      // The action may decline a hit, so the detail is allocated only once there is a picked point
      // to take it.
      if (!pp) continue;
      SoTextDetail * detail = new SoTextDetail;
      detail->setStringIndex(l);
      // The glyph's own record gives the character, since g merely counts glyphs in the line.
      detail->setCharacterIndex(line.glyphs[g].character);
      pp->setDetail(detail, this);
      pp->setObjectNormal(SbVec3f(0.0f, 0.0f, 1.0f));
    }
  }
}

void
SoText2::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (shouldPrimitiveCount(action)) action->addNumText(string.getNum());
}

void
SoText2::generatePrimitives(SoAction *)
{
}

void
SoText2::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  SoState * state = action->getState();
  const SoScreenAnchor anchor(state);
  SoTextLayout text;
  layout(state, text);
  box = anchor.toObjectBox(text.getLineBox());
  // An empty box has no centre, so the caller's value is left as it was.
  if (!box.isEmpty()) center = box.getCenter();
}
