/*
 * Hands the node's list of 2D points to the texture coordinate element for the shapes that follow.
 * Rendering, callback and pick actions all go through doAction, so they see the same coordinates.
 */
#include <Inventor/nodes/SoTextureCoordinate2.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>

SO_NODE_SOURCE(SoTextureCoordinate2)

void
SoTextureCoordinate2::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTextureCoordinate2, SoNode, "Node");
}

SoTextureCoordinate2::SoTextureCoordinate2()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTextureCoordinate2);
  // Starts with no values at all, not with one default point.
  SO_NODE_ADD_EMPTY_MFIELD(point);
}

SoTextureCoordinate2::~SoTextureCoordinate2() = default;

void
SoTextureCoordinate2::doAction(SoAction * action)
{
  // An ignored field leaves the coordinates of an earlier node in force.
  if (point.isIgnored()) return;
  SoState * state = action->getState();
  SoTextureCoordinateElement::set2(state, this, point.getNum(), point.getValues(0));
}

void
SoTextureCoordinate2::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoTextureCoordinate2::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoTextureCoordinate2::pick(SoPickAction * action)
{
  doAction(action);
}
