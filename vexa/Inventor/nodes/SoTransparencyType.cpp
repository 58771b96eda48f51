/*
 * Puts the chosen transparency type into the traversal state for the shapes that follow. The four
 * action methods all lead to doAction, which tests the field, sets the element and then deals with
 * the override flag, in that order. A test that fails ends the method with the state as it was.
 */
#include <Inventor/nodes/SoTransparencyType.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoTransparencyTypeElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoTransparencyType)

void
SoTransparencyType::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTransparencyType, SoNode, "Node");
}

SoTransparencyType::SoTransparencyType()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTransparencyType);
  SO_NODE_ADD_FIELD(value, (SCREEN_DOOR));

  SO_NODE_DEFINE_ENUM_VALUE(Type, SCREEN_DOOR);
  SO_NODE_DEFINE_ENUM_VALUE(Type, ADD);
  SO_NODE_DEFINE_ENUM_VALUE(Type, DELAYED_ADD);
  SO_NODE_DEFINE_ENUM_VALUE(Type, SORTED_OBJECT_ADD);
  SO_NODE_DEFINE_ENUM_VALUE(Type, BLEND);
  SO_NODE_DEFINE_ENUM_VALUE(Type, DELAYED_BLEND);
  SO_NODE_DEFINE_ENUM_VALUE(Type, SORTED_OBJECT_BLEND);
  // The names defined above are tied to the field here, so a new type needs its own line before
  // this one.
  SO_NODE_SET_SF_ENUM_TYPE(value, Type);
}

SoTransparencyType::~SoTransparencyType() = default;

void
SoTransparencyType::doAction(SoAction * action)
{
  SoState * state = action->getState();
  if (!SoPropertyValue::isSettable(value, state, &SoOverrideElement::getTransparencyTypeOverride)) return;
  // The number is cast to the element's enum below, so a value outside 0 to 6 must stop here.
  if (!SoPropertyValue::isInRange(value, SCREEN_DOOR, SORTED_OBJECT_BLEND, "SoTransparencyType::doAction", "value",
                                  "transparency type"))
    return;
  SoTransparencyTypeElement::set(state, this,
                                 static_cast<SoTransparencyTypeElement::TransparencyType>(value.getValue()));
  // Reached only once the value is set, so a rejected value cannot claim the override.
  SoPropertyValue::markOverride(this, state, &SoOverrideElement::setTransparencyTypeOverride);
}

void
SoTransparencyType::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoTransparencyType::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoTransparencyType::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoTransparencyType::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
