/*
 * Gathers the texture text of a whole subtree during GL rendering and draws it in window pixels
 * once the children are done. The outermost separator opens a collection in the state element,
 * shapes below see isCollecting() and call add(), and finishCollecting() returns the list that
 * renderText() projects and draws. The order start, add, finish matters: add() asserts an open
 * collection, and the returned list lives in the element itself. Passes that must not show text
 * still open a collection, but one that stores nothing.
 */
#include <lorvex/nodes/LxTextureText2Collector.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoGLMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoGLMultiTextureImageElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <cassert>
#include <cmath>

namespace {

// Low enough that the atlas is sampled nearest, so glyph pixels stay sharp.
const float textureQuality = 0.3f;
// Anchors this far from the viewport's origin, in pixels, are not drawn.
const float pixelLimit = 3000.0f;

// Maps normalized device x and y from -1..1 to 0..1, keeping z.
SbMatrix
deviceToUnit()
{
  // Inventor multiplies row vectors, so the translation stands in the last row: a device x of -0.5
  // becomes -0.25 + 0.5 = 0.25.
  return SbMatrix(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.0f, 1.0f);
}

// Where the bottom of an item's cells goes below its anchor pixel.
int
verticalOffset(const LxTextureFont::FontImage * font, int vertical)
{
  // With an ascent of 12 and a descent of 4, BOTTOM gives -4, TOP gives -16 and VCENTER gives -10.
  int dy = -font->getDescent();
  switch (LxTextureText2::verticalOf(vertical)) {
  case LxTextureText2::TOP: dy -= font->getAscent(); break;
  case LxTextureText2::VCENTER: dy -= font->getAscent() / 2; break;
  case LxTextureText2::BOTTOM: break;
  }
  return dy;
}

// Left edge of a string anchored at pixel x. At x 100 and width 25, LEFT starts at 100, RIGHT at
// 75 and CENTER at 88, because the integer half of 25 is 12.
int
horizontalStart(int x, int width, int justification)
{
  switch (LxTextureText2::horizontalOf(justification)) {
  case LxTextureText2::RIGHT: return x - width;
  case LxTextureText2::CENTER: return x - width / 2;
  case LxTextureText2::LEFT: break;
  }
  return x;
}

// Depth is measured square to the plane through the eye, not along the line of sight. An anchor
// behind the eye fails whatever its limit; with maxRange 50 a depth of 50 passes and 60 fails,
// while maxRange 0 lets both through.
bool
withinRange(const SbViewVolume & volume, const LxTextureText2CollectorElement::TextItem & item)
{
  const float depth = -volume.getPlane(0.0f).getDistance(item.worldPosition);
  if (depth < 0.0f) return false;
  return item.maxRange <= 0.0f || depth <= item.maxRange;
}

} // namespace

SO_ELEMENT_SOURCE(LxTextureText2CollectorElement)

void
LxTextureText2CollectorElement::initClass()
{
  SO_ELEMENT_INIT_CLASS(LxTextureText2CollectorElement, SoElement);
}

// The element is fetched without a push, so no copy is made for the current state depth. Strings
// added below nested separators therefore survive the state pops on the way back to the collector.
LxTextureText2CollectorElement *
LxTextureText2CollectorElement::instance(SoState * state)
{
  return static_cast<LxTextureText2CollectorElement *>(state->getElementNoPush(classStackIndex));
}

// Collecting is switched on even when store is FALSE, so shapes still hand their strings over
// instead of drawing them, and add() then drops them.
void
LxTextureText2CollectorElement::startCollecting(SoState * state, SbBool store)
{
  LxTextureText2CollectorElement * elem = instance(state);
  elem->items.clear();
  elem->collecting = TRUE;
  elem->storing = store;
}

void
LxTextureText2CollectorElement::add(SoState * state, const SbString & text, const LxTextureFont::FontImage * font,
                                    const SbVec3f & worldpos, float maxrange, const SbColor4f & color,
                                    LxTextureText2::Justification justification,
                                    LxTextureText2::VerticalJustification verticaljustification)
{
  LxTextureText2CollectorElement * elem = instance(state);
  assert(elem->collecting);
  if (!elem->storing) return;
  // The text is copied but the font is kept as a bare pointer, so the font image has to stay alive
  // until renderText() has run.
  TextItem item{text,
                font ? font : LxTextureFont::getDefaultFont(),
                worldpos,
                maxrange,
                color,
                LxTextureText2::horizontalOf(justification),
                LxTextureText2::verticalOf(verticaljustification)};
  elem->items.push_back(item);
}

// Closes the collection but leaves the list filled, so the caller can read it without a copy. Text
// met later in the traversal finds no open collection.
const std::vector<LxTextureText2CollectorElement::TextItem> &
LxTextureText2CollectorElement::finishCollecting(SoState * state)
{
  LxTextureText2CollectorElement * elem = instance(state);
  elem->collecting = FALSE;
  elem->storing = FALSE;
  return elem->items;
}

SbBool
LxTextureText2CollectorElement::isCollecting(SoState * state)
{
  const LxTextureText2CollectorElement * elem = instance(state);
  // The null test lets shapes ask in a state that does not hold the element.
  return elem && elem->collecting;
}

void
LxTextureText2CollectorElement::init(SoState * state)
{
  inherited::init(state);
  collecting = FALSE;
  storing = FALSE;
}

SbBool
LxTextureText2CollectorElement::matches(const SoElement *) const
{
  // With asserts compiled out, the answer is "no match", which makes a cache count as invalid
  // rather than be reused.
  assert(false && "should never be called");
  return 0;
}

SoElement *
LxTextureText2CollectorElement::copyMatchInfo() const
{
  assert(false && "should never be called");
  return nullptr;
}

SO_NODE_SOURCE(LxTextureText2Collector)

void
LxTextureText2Collector::initClass()
{
  SO_NODE_INIT_CLASS(LxTextureText2Collector, SoSeparator, "Separator");
  // The element class has to be registered before this, since enabling it uses its type and stack
  // index.
  SO_ENABLE(SoGLRenderAction, LxTextureText2CollectorElement);
}

LxTextureText2Collector::LxTextureText2Collector()
{
  SO_NODE_CONSTRUCTOR(LxTextureText2Collector);
  SO_NODE_ADD_FIELD(depthMask, (FALSE));
}

LxTextureText2Collector::~LxTextureText2Collector() = default;

// An inner collector leaves the collection to the outer one: starting
// again would drop the strings gathered so far.
void
LxTextureText2Collector::GLRenderBelowPath(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  if (LxTextureText2CollectorElement::isCollecting(state)) {
    inherited::GLRenderBelowPath(action);
    return;
  }
  // The pixels depend on the camera and on strings gathered anew at each traversal, so a display
  // list recorded around this node would freeze them.
  SoCacheElement::invalidate(state);
  // Asks, as for an opaque shape, whether drawing is to wait for another pass; if so, the strings
  // are dropped rather than stored.
  const SbBool delayed = action->handleTransparency(FALSE);
  LxTextureText2CollectorElement::startCollecting(state, !delayed);
  inherited::GLRenderBelowPath(action);
  const std::vector<LxTextureText2CollectorElement::TextItem> & items =
      LxTextureText2CollectorElement::finishCollecting(state);
  if (!delayed && !items.empty()) renderText(action, items);
}

void
LxTextureText2Collector::GLRenderInPath(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  if (LxTextureText2CollectorElement::isCollecting(state)) {
    inherited::GLRenderInPath(action);
    return;
  }
  // Along a path the strings are collected but not stored, and renderText() is not called.
  LxTextureText2CollectorElement::startCollecting(state, FALSE);
  inherited::GLRenderInPath(action);
  LxTextureText2CollectorElement::finishCollecting(state);
}

void
LxTextureText2Collector::bindFont(SoState * state, const LxTextureFont::FontImage * font)
{
  // MODULATE multiplies the atlas by the current GL color, which is how one atlas serves items of
  // different colors.
  SoGLMultiTextureImageElement::set(state, this, 0, font->getGLImage(), SoGLMultiTextureImageElement::MODULATE,
                                    SbColor(1.0f, 1.0f, 1.0f));
}

// The font draws its quads clockwise on screen, so culling goes off with
// the vertex ordering: solid shape hints before the collector must not
// cull the text, and the state pop ends both changes.
void
LxTextureText2Collector::sendTextState(SoState * state, const LxTextureFont::FontImage * font)
{
  SoLightModelElement::set(state, SoLightModelElement::BASE_COLOR);
  SoTextureQualityElement::set(state, this, textureQuality);
  bindFont(state, font);
  SoLazyElement::setVertexOrdering(state, SoLazyElement::CCW);
  SoLazyElement::setBackfaceCulling(state, FALSE);
  SoGLMultiTextureCoordinateElement::setTexGen(state, this, 0, nullptr, nullptr);
  SoMultiTextureEnabledElement::set(state, this, 0, TRUE);
  SoLazyElement::enableBlending(state, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void
LxTextureText2Collector::renderText(SoGLRenderAction * action,
                                    const std::vector<LxTextureText2CollectorElement::TextItem> & items)
{
  if (items.empty()) return;
  SoState * state = action->getState();
  state->push();

  // The product runs left to right: world to eye, eye to clip space, then to 0..1. On a viewport
  // 800 pixels wide, a device x of 0 becomes 0.5 and then pixel 400.
  SbMatrix full = SoViewingMatrixElement::get(state);
  full.multRight(SoProjectionMatrixElement::get(state));
  full.multRight(deviceToUnit());
  const SbViewVolume & volume = SoViewVolumeElement::get(state);
  const SbVec2s size = SoViewportRegionElement::get(state).getViewportSizePixels();
  const float width = float(size[0]), height = float(size[1]);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  const LxTextureFont::FontImage * font = items.front().font;
  sendTextState(state, font);
  SoMaterialBundle materials(action);
  materials.sendFirst();
  // A texture can't be bound between glBegin and glEnd, so the pending image is sent to GL here,
  // before the first quad.
  SoGLLazyElement * lazy = SoGLLazyElement::getInstance(state);
  if (lazy) lazy->send(state, SoLazyElement::GLIMAGE_MASK);

  // The two groups cover the alpha test and the depth mask, so glPopAttrib() undoes both.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glAlphaFunc(GL_GREATER, 0.01f);
  glEnable(GL_ALPHA_TEST);
  glDepthMask(depthMask.getValue() ? GL_TRUE : GL_FALSE);
  glBegin(GL_QUADS);
  for (const LxTextureText2CollectorElement::TextItem & item : items) {
    if (!withinRange(volume, item)) continue;
    glColor4fv(item.color.getValue());
    if (item.text.getLength() == 0) continue;
    // Items keep the order they were added in, so fonts A, A, B, A make three runs. Empty and
    // out-of-range items are skipped earlier and do not break a run.
    if (item.font != font) {
      glEnd();
      font = item.font;
      bindFont(state, font);
      if (lazy) lazy->send(state, SoLazyElement::GLIMAGE_MASK);
      glBegin(GL_QUADS);
    }
    SbVec3f q;
    full.multVecMatrix(item.worldPosition, q);
    const float px = q[0] * width, py = q[1] * height;
    // Written as a negated "less than" so that a NaN is rejected too, and placed before the int
    // conversions, which are undefined for values too large. Slightly negative pixels pass, since
    // a string starting left of the viewport can still reach into it.
    if (!(std::fabs(px) < pixelLimit && std::fabs(py) < pixelLimit)) continue;
    const int x = horizontalStart(int(px), font->stringWidth(item.text), item.justification);
    const int y = int(py) + verticalOffset(font, item.verticalJustification);
    font->renderString(item.text, SbVec3f(float(x), float(y), q[2]), false);
  }
  glEnd();
  glPopAttrib();
  // glColor4fv() went past the lazy element, whose record of the diffuse color is now stale; the
  // reset makes it send the color again.
  if (lazy) lazy->reset(state, SoLazyElement::DIFFUSE_MASK);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  state->pop();
}
