/*
 * Makes the node's homogeneous points the current coordinates in the traversal state. Every
 * traversal method forwards to doAction, so a change there reaches rendering, callbacks, bounding
 * boxes, picking and primitive counts alike.
 */
#include <Inventor/nodes/SoCoordinate4.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoCoordinateElement.h>

SO_NODE_SOURCE(SoCoordinate4)

void
SoCoordinate4::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoCoordinate4, SoNode, "Node");
}

SoCoordinate4::SoCoordinate4()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoCoordinate4);
  // The w of 1 makes the default point the origin; with a w of 0 it would have no place in space.
  SO_NODE_ADD_FIELD(point, (SbVec4f(0.0f, 0.0f, 0.0f, 1.0f)));
}

SoCoordinate4::~SoCoordinate4() = default;

void
SoCoordinate4::doAction(SoAction * action)
{
  // An ignored field leaves the coordinates set earlier untouched.
  if (point.isIgnored()) return;
  SoState * state = action->getState();
  SoCoordinateElement::set4(state, this, point.getNum(), point.getValues(0));
}

void
SoCoordinate4::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoCoordinate4::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoCoordinate4::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoCoordinate4::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoCoordinate4::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
