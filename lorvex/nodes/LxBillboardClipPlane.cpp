/*
 * Adds a viewer-facing clip plane to the traversal state when the node is on. Every path gets its
 * plane from calcPlane(), which reads the current view volume, so nothing is kept between
 * traversals. Callback and pick actions share doAction(), while GL rendering also hands the plane
 * to the cull element.
 */
#include <lorvex/nodes/LxBillboardClipPlane.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/misc/SoState.h>

SO_NODE_SOURCE(LxBillboardClipPlane)

void
LxBillboardClipPlane::initClass()
{
  SO_NODE_INIT_CLASS(LxBillboardClipPlane, SoNode, "Node");
}

LxBillboardClipPlane::LxBillboardClipPlane()
{
  SO_NODE_CONSTRUCTOR(LxBillboardClipPlane);
  SO_NODE_ADD_FIELD(on, (TRUE));
}

LxBillboardClipPlane::~LxBillboardClipPlane() = default;

void
LxBillboardClipPlane::doAction(SoAction * action)
{
  if (!isOn()) return;
  SoState * state = action->getState();
  SoClipPlaneElement::add(state, this, calcPlane(state));
}

// The cull element takes its planes in world space, the clip-plane element
// in object space.
void
LxBillboardClipPlane::GLRender(SoGLRenderAction * action)
{
  if (!isOn()) return;
  SoState * state = action->getState();
  const SbPlane plane = calcPlane(state);
  SoClipPlaneElement::add(state, this, plane);
  SbPlane worldPlane = plane;
  // Only the copy is transformed; "plane" stays in object space, as the clip-plane element was
  // given it.
  worldPlane.transform(SoModelMatrixElement::get(state));
  SoCullElement::addPlane(state, worldPlane);
}

void
LxBillboardClipPlane::callback(SoCallbackAction * action)
{
  LxBillboardClipPlane::doAction(action);
}

void
LxBillboardClipPlane::pick(SoPickAction * action)
{
  LxBillboardClipPlane::doAction(action);
}

SbBool
LxBillboardClipPlane::isOn() const
{
  return on.isIgnored() || on.getValue();
}

// Through the local origin, facing back along the viewing direction: the
// viewer's side is kept.
SbPlane
LxBillboardClipPlane::calcPlane(SoState * state)
{
  // With a projection direction of (0, 0, -1) the normal is (0, 0, 1): a point at z = 2 is kept,
  // one at z = -2 is cut.
  return SbPlane(-SoViewVolumeElement::get(state).getProjectionDirection(), 0.0f);
}
