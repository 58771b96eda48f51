/*
 * Adds a plane to the clip planes of the traversal state while the node is switched on. GL
 * rendering, callback and pick traversals all go through doAction, so they agree on what is
 * clipped away.
 */
#include <Inventor/nodes/SoClipPlane.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoClipPlaneElement.h>

SO_NODE_SOURCE(SoClipPlane)

void
SoClipPlane::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoClipPlane, SoNode, "Node");
}

SoClipPlane::SoClipPlane()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoClipPlane);
  // The default plane passes through the origin and faces +x, so the half with negative x is
  // clipped.
  SO_NODE_ADD_FIELD(plane, (SbPlane(SbVec3f(1.0f, 0.0f, 0.0f), 0.0f)));
  SO_NODE_ADD_FIELD(on, (TRUE));
}

SoClipPlane::~SoClipPlane() = default;

void
SoClipPlane::doAction(SoAction * action)
{
  if (on.getValue()) SoClipPlaneElement::add(action->getState(), this, plane.getValue());
}

void
SoClipPlane::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoClipPlane::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoClipPlane::pick(SoPickAction * action)
{
  doAction(action);
}
