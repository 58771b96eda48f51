/*
 * Stores the chosen pick style in the traversal state for the callback and pick actions, both of
 * which go through doAction. An overridden or unusable value leaves the style in force unchanged.
 */
#include <Inventor/nodes/SoPickStyle.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoPickStyle)

void
SoPickStyle::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoPickStyle, SoNode, "Node");
  // Only these two actions have the element enabled here, matching the two action methods the node
  // overrides.
  SO_ENABLE(SoCallbackAction, SoPickStyleElement);
  SO_ENABLE(SoPickAction, SoPickStyleElement);
}

SoPickStyle::SoPickStyle()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoPickStyle);
  SO_NODE_ADD_FIELD(style, (SHAPE));

  SO_NODE_DEFINE_ENUM_VALUE(Style, SHAPE);
  SO_NODE_DEFINE_ENUM_VALUE(Style, BOUNDING_BOX);
  SO_NODE_DEFINE_ENUM_VALUE(Style, UNPICKABLE);
  SO_NODE_SET_SF_ENUM_TYPE(style, Style);
}

SoPickStyle::~SoPickStyle() = default;

void
SoPickStyle::doAction(SoAction * action)
{
  SoState * state = action->getState();
  if (!SoPropertyValue::isSettable(style, state, &SoOverrideElement::getPickStyleOverride)) return;
  // An enum field can hold a number that is no named style, so the range is checked before the
  // cast below. A rejected value does not raise the override flag either.
  if (!SoPropertyValue::isInRange(style, SHAPE, UNPICKABLE, "SoPickStyle::doAction", "style", "pick style")) return;
  SoPickStyleElement::set(state, this, static_cast<SoPickStyleElement::Style>(style.getValue()));
  SoPropertyValue::markOverride(this, state, &SoOverrideElement::setPickStyleOverride);
}

void
SoPickStyle::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoPickStyle::pick(SoPickAction * action)
{
  doAction(action);
}
