/*
 * Puts the rgb field into the state as the diffuse colours. All the work is in doAction, and the
 * other traversal methods forward to it so that drawing, callbacks, picking and counting see the
 * same colours.
 */
#include <Inventor/nodes/SoBaseColor.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoBaseColor)

void
SoBaseColor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoBaseColor, SoNode, "Node");
}

SoBaseColor::SoBaseColor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoBaseColor);
  SO_NODE_ADD_FIELD(rgb, (SoLazyElement::getDefaultDiffuse()));
}

SoBaseColor::~SoBaseColor() = default;

void
SoBaseColor::doAction(SoAction * action)
{
  SoState * state = action->getState();
  // Returning here skips the override mark as well as the colours.
  if (!SoPropertyValue::isSettable(rgb, state, &SoOverrideElement::getDiffuseColorOverride)) return;
  SoLazyElement::setDiffuse(state, this, rgb.getNum(), rgb.getValues(0), &colorPacker);
  // Marked last: the test above reads the same flag, and the node must not be stopped by its own
  // mark.
  SoPropertyValue::markOverride(this, state, &SoOverrideElement::setDiffuseColorOverride);
}

void
SoBaseColor::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoBaseColor::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoBaseColor::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoBaseColor::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
