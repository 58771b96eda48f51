/*
 * Gathers labels while the children are traversed and then draws them together.
 * GLRenderBelowPath() starts the collection, LxTextureText2 nodes below call add(), and
 * finishCollecting() returns the items that renderText() draws in pixel coordinates. Because
 * instance() does not push, the flags and items are shared across the children's state levels.
 * Items hold a world position with font, colour and alignment already resolved, so drawing needs
 * nothing from the nodes that added them.
 */
#include <lorvex/nodes/LxTextureText2Collector.h>

#include <lorvex/misc/screenText.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoGLLazyElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoState.h>

#include <GL/gl.h>

#include <cassert>

namespace {

// Where the bottom of an item's cells goes below its anchor pixel.
int
verticalOffset(const LxTextureFont::FontImage * font, int vertical)
{
  // With ascent 10 and descent 3, BOTTOM gives -3, TOP -13 and VCENTER -8.
  int dy = -font->getDescent();
  switch (LxTextureText2::verticalOf(vertical)) {
  case LxTextureText2::TOP: dy -= font->getAscent(); break;
  case LxTextureText2::VCENTER: dy -= font->getAscent() / 2; break;
  case LxTextureText2::BOTTOM: break;
  }
  return dy;
}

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

bool
withinRange(const SbPlane & eyePlane, const LxTextureText2CollectorElement::TextItem & item)
{
  const float depth = screenText::depthInFront(eyePlane, item.worldPosition);
  // A point behind the eye plane is dropped whatever its range; a maxRange of 50 still keeps a
  // depth of exactly 50.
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

LxTextureText2CollectorElement *
LxTextureText2CollectorElement::instance(SoState * state)
{
  // No push means that items added below a nested separator survive its state pop. Apart from
  // isCollecting(), the callers rely on the element being there.
  return static_cast<LxTextureText2CollectorElement *>(state->getElementNoPush(classStackIndex));
}

// With store FALSE the labels are still taken from their nodes, which then draw nothing, but add()
// drops them.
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
  TextItem item{text,
                font ? font : LxTextureFont::getDefaultFont(),
                worldpos,
                maxrange,
                color,
                LxTextureText2::horizontalOf(justification),
                LxTextureText2::verticalOf(verticaljustification)};
  elem->items.push_back(item);
}

// The reference points into the element, and its items last only until the next startCollecting(),
// which clears the list.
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
  return elem && elem->collecting;
}

void
LxTextureText2CollectorElement::init(SoState * state)
{
  inherited::init(state);
  collecting = FALSE;
  storing = FALSE;
}

// instance() registers no cache dependency, so no cache has reason to compare this element.
SbBool
LxTextureText2CollectorElement::matches(const SoElement *) const
{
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
  // Puts the element in the state of render actions. Its own initClass() has to run first, since
  // enabling needs its type.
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
  SoCacheElement::invalidate(state);
  // TRUE means that this pass leaves the collector to the later transparent one. The children are
  // still traversed for their other geometry, but their labels are discarded now and gathered
  // again then.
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
  // On a path that leads to a node below, labels are taken and dropped; nothing is drawn for them
  // here.
  LxTextureText2CollectorElement::startCollecting(state, FALSE);
  inherited::GLRenderInPath(action);
  LxTextureText2CollectorElement::finishCollecting(state);
}

// The state pop after the run ends every change made here.
void
LxTextureText2Collector::sendTextState(SoState * state, const LxTextureFont::FontImage * font)
{
  screenText::setFontTexture(state, this, font);
  screenText::setQuadState(state, this);
  SoLazyElement::enableBlending(state, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void
LxTextureText2Collector::renderText(SoGLRenderAction * action,
                                    const std::vector<LxTextureText2CollectorElement::TextItem> & items)
{
  // drawItems() reads items.front(), so an empty list must not get that far.
  if (items.empty()) return;
  SoState * state = action->getState();
  state->push();
  drawItems(action, items);
  state->pop();
}

void
LxTextureText2Collector::drawItems(SoGLRenderAction * action,
                                   const std::vector<LxTextureText2CollectorElement::TextItem> & items)
{
  SoState * state = action->getState();
  // The items are already in world space, so the model matrix is the identity.
  const SbMatrix units = screenText::viewportUnits(state, SbMatrix::identity());
  const SbPlane eyePlane = SoViewVolumeElement::get(state).getPlane(0.0f);
  const SbVec2s size = SoViewportRegionElement::get(state).getViewportSizePixels();
  const screenText::PixelCoordinates pixels(size);

  const LxTextureFont::FontImage * font = items.front().font;
  sendTextState(state, font);
  SoMaterialBundle materials(action);
  materials.sendFirst();
  SoGLLazyElement * lazy = SoGLLazyElement::getInstance(state);
  if (lazy) lazy->send(state, SoLazyElement::GLIMAGE_MASK);

  // These two bits save the alpha test and the depth mask changed below.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Drops nearly transparent fragments, so that with depthMask on, the empty parts of a glyph cell
  // do not write depth.
  glAlphaFunc(GL_GREATER, 0.01f);
  glEnable(GL_ALPHA_TEST);
  glDepthMask(depthMask.getValue() ? GL_TRUE : GL_FALSE);
  glBegin(GL_QUADS);
  for (const LxTextureText2CollectorElement::TextItem & item : items) {
    if (!withinRange(eyePlane, item)) continue;
    glColor4fv(item.color.getValue());
    if (item.text.getLength() == 0) continue;
    // A texture cannot change between glBegin() and glEnd(), so a new font closes the run and
    // opens another. Items stay in the order they were added: fonts A, A, B, A give three runs.
    if (item.font != font) {
      glEnd();
      font = item.font;
      screenText::bindFont(state, this, font);
      if (lazy) lazy->send(state, SoLazyElement::GLIMAGE_MASK);
      glBegin(GL_QUADS);
    }
    SbVec3f pixel;
    if (!screenText::pixelPosition(units, size, item.worldPosition, pixel)) continue;
    const int x = horizontalStart(int(pixel[0]), font->stringWidth(item.text), item.justification);
    const int y = int(pixel[1]) + verticalOffset(font, item.verticalJustification);
    font->renderString(item.text, SbVec3f(float(x), float(y), pixel[2]), false);
  }
  glEnd();
  glPopAttrib();
  // glColor4fv() bypassed the lazy element and the attribute pop does not restore the colour, so
  // the element has to forget what it believes GL holds.
  if (lazy) lazy->reset(state, SoLazyElement::DIFFUSE_MASK);
}
