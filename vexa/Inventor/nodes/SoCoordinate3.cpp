/*
 * Makes the node's 3D points the current coordinates in the traversal state. The traversal methods
 * all forward to doAction, so rendering, callbacks, bounding boxes, picking and primitive counts
 * work from the same points.
 */
#include <Inventor/nodes/SoCoordinate3.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoCoordinateElement.h>

SO_NODE_SOURCE(SoCoordinate3)

void
SoCoordinate3::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoCoordinate3, SoNode, "Node");
}

SoCoordinate3::SoCoordinate3()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoCoordinate3);
  // A new node holds one point at the origin rather than none.
  SO_NODE_ADD_FIELD(point, (SbVec3f(0.0f, 0.0f, 0.0f)));
}

SoCoordinate3::~SoCoordinate3() = default;

void
SoCoordinate3::doAction(SoAction * action)
{
  // Leaving early keeps the coordinates of an earlier node in force for the shapes that follow.
  if (point.isIgnored()) return;
  SoState * state = action->getState();
  SoCoordinateElement::set3(state, this, point.getNum(), point.getValues(0));
}

void
SoCoordinate3::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoCoordinate3::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoCoordinate3::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoCoordinate3::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoCoordinate3::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
