/*
 * Hands the node's list of 3D points to the texture coordinate element for the shapes that follow.
 * Rendering, callback and pick actions share doAction, so a change there reaches all three.
 */
#include <Inventor/nodes/SoTextureCoordinate3.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>

SO_NODE_SOURCE(SoTextureCoordinate3)

void
SoTextureCoordinate3::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTextureCoordinate3, SoNode, "Node");
}

SoTextureCoordinate3::SoTextureCoordinate3()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTextureCoordinate3);
  // Starts with no values at all, not with one default point.
  SO_NODE_ADD_EMPTY_MFIELD(point);
}

SoTextureCoordinate3::~SoTextureCoordinate3() = default;

void
SoTextureCoordinate3::doAction(SoAction * action)
{
  // An ignored field leaves the coordinates of an earlier node in force.
  if (point.isIgnored()) return;
  SoState * state = action->getState();
  SoTextureCoordinateElement::set3(state, this, point.getNum(), point.getValues(0));
}

void
SoTextureCoordinate3::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoTextureCoordinate3::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoTextureCoordinate3::pick(SoPickAction * action)
{
  doAction(action);
}
