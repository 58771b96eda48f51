#include <Inventor/nodes/SoPickStyle.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/errors/SoDebugError.h>

SO_NODE_SOURCE(SoPickStyle)

void
SoPickStyle::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoPickStyle, SoNode, "Node");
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
  if (style.isIgnored()) return;
  SoState * state = action->getState();
  if (SoOverrideElement::getPickStyleOverride(state)) return;

  const int value = style.getValue();
  if (value < SHAPE || value > UNPICKABLE) {
    SoDebugError::postWarning("SoPickStyle::doAction", "style %d is no pick style; the element keeps its value", value);
    return;
  }
  SoPickStyleElement::set(state, this, static_cast<SoPickStyleElement::Style>(value));
  if (isOverride()) SoOverrideElement::setPickStyleOverride(state, this, TRUE);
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
