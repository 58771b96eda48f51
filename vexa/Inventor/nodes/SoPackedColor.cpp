/*
 * Sends a list of packed colours to the lazy element, together with a flag that says whether some
 * of them are transparent. The action methods share doAction, which does nothing when the field is
 * not settable.
 */
#include <Inventor/nodes/SoPackedColor.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoPackedColor)

void
SoPackedColor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoPackedColor, SoNode, "Node");
}

SoPackedColor::SoPackedColor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoPackedColor);
  SO_NODE_ADD_FIELD(orderedRGBA, (SoLazyElement::getDefaultPacked()));
}

SoPackedColor::~SoPackedColor() = default;

SbBool
SoPackedColor::isTransparent()
{
  // Alpha is the lowest byte: 0xff0000ff is opaque and 0xff000080 is not. The scan stops at the
  // first colour that is not opaque, and an empty list counts as opaque.
  for (int i = 0; i < orderedRGBA.getNum(); ++i)
    if ((orderedRGBA[i] & 0xff) != 0xff) return TRUE;
  return FALSE;
}

void
SoPackedColor::doAction(SoAction * action)
{
  // An empty list sets nothing, so the colours in force stay usable.
  SoState * state = action->getState();
  // The override flag is the one for diffuse colour, so an override set there by another kind of
  // node blocks packed colours too.
  if (!SoPropertyValue::isSettable(orderedRGBA, state, &SoOverrideElement::getDiffuseColorOverride)) return;
  SoLazyElement::setPacked(state, this, orderedRGBA.getNum(), orderedRGBA.getValues(0), isTransparent());
  // This comes after the check of the same flag, so the node's own override does not stop it from
  // setting its colours.
  SoPropertyValue::markOverride(this, state, &SoOverrideElement::setDiffuseColorOverride);
}

void
SoPackedColor::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoPackedColor::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoPackedColor::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoPackedColor::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
