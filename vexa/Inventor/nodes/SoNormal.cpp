/*
 * Puts the node's normals into the traversal state, with the render, callback, pick and primitive
 * count actions all going through doAction. An ignored field or an override already in force
 * leaves the state untouched.
 */
#include <Inventor/nodes/SoNormal.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoOverrideElement.h>

SO_NODE_SOURCE(SoNormal)

void
SoNormal::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoNormal, SoNode, "Node");
}

SoNormal::SoNormal()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoNormal);
  SO_NODE_ADD_EMPTY_MFIELD(vector);
}

SoNormal::~SoNormal() = default;

void
SoNormal::doAction(SoAction * action)
{
  if (vector.isIgnored()) return;
  SoState * state = action->getState();
  if (SoOverrideElement::getNormalVectorOverride(state)) return;
  // An empty vector is not skipped: it sets a count of zero.
  SoNormalElement::set(state, this, vector.getNum(), vector.getValues(0));
  // Raised only after this node has set its own normals; later SoNormal nodes then stop at the
  // check above.
  if (isOverride()) SoOverrideElement::setNormalVectorOverride(state, this, TRUE);
}

void
SoNormal::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoNormal::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoNormal::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoNormal::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
