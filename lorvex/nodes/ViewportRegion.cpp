/*
 * Sets the viewport region in the traversal state to a rectangle of the window, and in GL
 * rendering can clear that rectangle. GLRender, callback, handleEvent and pick all run doAction,
 * which chooses normalised or pixel fields by the flags notify() keeps, fits the rectangle into
 * the window, writes the origin back, mirrors it, sets the element and then clears. The write-back
 * happens with notification off, so a traversal neither sets off another nor flips those flags.
 */
#include <lorvex/nodes/ViewportRegion.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoNotList.h>
#include <vx/mutex.h>

#include <GL/gl.h>

class ViewportRegionP {
public:
  ViewportRegionP() : mutex(vx_mutex_construct()) {}
  ~ViewportRegionP() { vx_mutex_destruct(mutex); }

  // Set when the pixel field of a pair changed after its normalised one.
  SbBool usePixelSize = FALSE;
  SbBool usePixelOrigin = FALSE;
  // Held for the write-back of the origin, which several traversals may do.
  vx_mutex * mutex;
};

namespace {

float
clamp01(float value)
{
  return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

SbVec2f
dividedBy(const SbVec2f & pixels, const SbVec2s & window)
{
  return SbVec2f(pixels[0] / float(window[0]), pixels[1] / float(window[1]));
}

// GL's scissor test and box, and its clear colour, as they were before a
// clear of the rectangle.
class SavedClearState {
public:
  SavedClearState()
  {
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    scissorOn = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, box);
  }
  // Runs when clearInside returns, after its glClear. The clear has turned the scissor test on, so
  // only a test that was off before needs switching.
  ~SavedClearState()
  {
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissorOn) glDisable(GL_SCISSOR_TEST);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
  }

private:
  GLfloat colour[4];
  GLboolean scissorOn;
  GLint box[4];
};

} // namespace

SO_NODE_SOURCE(ViewportRegion)

void
ViewportRegion::initClass()
{
  SO_NODE_INIT_CLASS(ViewportRegion, SoNode, "Node");
}

ViewportRegion::ViewportRegion() : pimpl(new ViewportRegionP)
{
  SO_NODE_CONSTRUCTOR(ViewportRegion);
  SO_NODE_ADD_FIELD(origin, (0.0f, 0.0f));
  SO_NODE_ADD_FIELD(size, (1.0f, 1.0f));
  SO_NODE_ADD_FIELD(pixelSize, (1.0f, 1.0f));
  SO_NODE_ADD_FIELD(pixelOrigin, (0.0f, 0.0f));
  SO_NODE_ADD_FIELD(clearColorBuffer, (FALSE));
  SO_NODE_ADD_FIELD(clearDepthBuffer, (FALSE));
  SO_NODE_ADD_FIELD(clearColor, (0.0f, 0.0f, 0.0f));
  SO_NODE_ADD_FIELD(flipX, (FALSE));
  SO_NODE_ADD_FIELD(flipY, (FALSE));
  SO_NODE_ADD_FIELD(clampSize, (FALSE));
}

ViewportRegion::~ViewportRegion()
{
  delete pimpl;
}

// Whichever field of a pair changed last decides how the pair is read.
void
ViewportRegion::notify(SoNotList * list)
{
  const SoField * field = list->getLastField();
  if (field == &pixelSize)
    pimpl->usePixelSize = TRUE;
  else if (field == &size)
    pimpl->usePixelSize = FALSE;
  else if (field == &pixelOrigin)
    pimpl->usePixelOrigin = TRUE;
  else if (field == &origin)
    pimpl->usePixelOrigin = FALSE;
  SoNode::notify(list);
}

void
ViewportRegion::doAction(SoAction * action)
{
  SoState * state = action->getState();
  SbViewportRegion region = SoViewportRegionElement::get(state);
  // Fractions refer to the whole window and not to a viewport set earlier, so of two such nodes in
  // a row the later one replaces the first.
  const SbVec2s window = region.getWindowSize();

  SbVec2f s = pimpl->usePixelSize ? dividedBy(pixelSize.getValue(), window) : size.getValue();
  SbVec2f o = pimpl->usePixelOrigin ? dividedBy(pixelOrigin.getValue(), window) : origin.getValue();
  for (int axis = 0; axis < 2; ++axis) {
    s[axis] = clamp01(s[axis]);
    // Origin 0.8 with size 0.5 overflows: normally the origin moves to 0.5, with clampSize the
    // size shrinks to 0.2.
    if (o[axis] + s[axis] > 1.0f) {
      if (clampSize.getValue())
        s[axis] = 1.0f - o[axis];
      else
        o[axis] = 1.0f - s[axis];
    }
    // An origin beyond the window leaves no room, not a negative size.
    if (s[axis] < 0.0f) s[axis] = 0.0f;
    if (o[axis] < 0.0f) o[axis] = 0.0f;
  }
  // Stored before mirroring, because the next traversal reads it back. With flipX, origin 0.1 and
  // size 0.3 the element gets 0.6; if 0.6 were stored, the next traversal would mirror it to 0.1
  // again.
  writeBackOrigin(o, window);
  if (flipX.getValue()) o[0] = 1.0f - o[0] - s[0];
  if (flipY.getValue()) o[1] = 1.0f - o[1] - s[1];

  region.setViewport(o, s);
  SoViewportRegionElement::set(state, region);
  clearInside(action, region);
}

void
ViewportRegion::GLRender(SoGLRenderAction * action)
{
  doAction(action);
  // A render cache would replay the GL calls without running doAction, so caches around this node
  // are kept from being built automatically.
  SoGLCacheContextElement::shouldAutoCache(action->getState(), SoGLCacheContextElement::DONT_AUTO_CACHE);
}

void
ViewportRegion::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
ViewportRegion::getMatrix(SoGetMatrixAction *)
{
}

void
ViewportRegion::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
ViewportRegion::pick(SoPickAction * action)
{
  doAction(action);
}

// Neither notifies the scene nor changes which field of the pair rules.
void
ViewportRegion::writeBackOrigin(const SbVec2f & normalised, const SbVec2s & window)
{
  vx_mutex_lock(pimpl->mutex);
  // enableNotify returns the former setting, which is put back below, so notification that was
  // already off stays off.
  const SbBool originNotified = origin.enableNotify(FALSE);
  const SbBool pixelNotified = pixelOrigin.enableNotify(FALSE);
  origin.setValue(normalised);
  pixelOrigin.setValue(normalised[0] * float(window[0]), normalised[1] * float(window[1]));
  origin.enableNotify(originNotified);
  pixelOrigin.enableNotify(pixelNotified);
  vx_mutex_unlock(pimpl->mutex);
}

// Only in the main pass of a GL render: the delayed and transparency passes
// draw over what the main pass left.
void
ViewportRegion::clearInside(SoAction * action, const SbViewportRegion & region) const
{
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  const SoGLRenderAction * render = static_cast<const SoGLRenderAction *>(action);
  if (render->isRenderingDelayedPaths() || render->isRenderingTranspPaths() || render->isRenderingTranspBackfaces())
    return;
  GLbitfield mask = 0;
  if (clearDepthBuffer.getValue()) mask |= GL_DEPTH_BUFFER_BIT;
  if (clearColorBuffer.getValue()) mask |= GL_COLOR_BUFFER_BIT;
  if (!mask) return;

  // Declared before the GL state is changed, so it records the values to restore, and after the
  // empty-mask return, which needs none of them.
  const SavedClearState saved;
  const SbColor & colour = clearColor.getValue();
  glClearColor(colour[0], colour[1], colour[2], 0.0f);
  const SbVec2s & corner = region.getViewportOriginPixels();
  const SbVec2s & extent = region.getViewportSizePixels();
  // glClear ignores the viewport but respects the scissor box, so without this the clear would
  // spill outside the rectangle.
  glScissor(corner[0], corner[1], extent[0], extent[1]);
  glEnable(GL_SCISSOR_TEST);
  glClear(mask);
}
