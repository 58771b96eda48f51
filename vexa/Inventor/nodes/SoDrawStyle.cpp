/*
 * Copies the node's four fields into the traversal state, where the shapes that come later find
 * them. The five action methods all forward to doAction, which handles each property in a block of
 * its own: ask whether it may be set, set its element, then mark the override. The blocks don't
 * depend on each other, so a refused style still lets the sizes and the pattern through. Within
 * one block the override getter, the element and the override setter must belong to the same
 * property.
 */
#include <Inventor/nodes/SoDrawStyle.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoLinePatternElement.h>
#include <Inventor/elements/SoLineWidthElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPointSizeElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoDrawStyle)

void
SoDrawStyle::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoDrawStyle, SoNode, "Node");
}

SoDrawStyle::SoDrawStyle()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoDrawStyle);
  SO_NODE_ADD_FIELD(style, (FILLED));
  SO_NODE_ADD_FIELD(pointSize, (SoPointSizeElement::getDefault()));
  SO_NODE_ADD_FIELD(lineWidth, (SoLineWidthElement::getDefault()));
  // The cast gives the element's default the type of the field, which holds an unsigned short.
  SO_NODE_ADD_FIELD(linePattern, (static_cast<unsigned short>(SoLinePatternElement::getDefault())));

  // The names are defined before the last call ties the field to the enum, because that call looks
  // up what was defined.
  SO_NODE_DEFINE_ENUM_VALUE(Style, FILLED);
  SO_NODE_DEFINE_ENUM_VALUE(Style, LINES);
  SO_NODE_DEFINE_ENUM_VALUE(Style, POINTS);
  SO_NODE_DEFINE_ENUM_VALUE(Style, INVISIBLE);
  SO_NODE_SET_SF_ENUM_TYPE(style, Style);
}

SoDrawStyle::~SoDrawStyle() = default;

void
SoDrawStyle::doAction(SoAction * action)
{
  SoState * state = action->getState();
  // The range test stands second, so a style that may not be set is never tested for range. A
  // value such as 7 fails it, and then neither the element nor the override flag changes. The cast
  // below relies on this test and on both Style enums using the same numbers.
  if (SoPropertyValue::isSettable(style, state, &SoOverrideElement::getDrawStyleOverride) &&
      SoPropertyValue::isInRange(style, FILLED, INVISIBLE, "SoDrawStyle::doAction", "style", "draw style")) {
    SoDrawStyleElement::set(state, this, static_cast<SoDrawStyleElement::Style>(style.getValue()));
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setDrawStyleOverride);
  }
  if (SoPropertyValue::isSettable(pointSize, state, &SoOverrideElement::getPointSizeOverride)) {
    SoPointSizeElement::set(state, this, pointSize.getValue());
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setPointSizeOverride);
  }
  if (SoPropertyValue::isSettable(lineWidth, state, &SoOverrideElement::getLineWidthOverride)) {
    SoLineWidthElement::set(state, this, lineWidth.getValue());
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setLineWidthOverride);
  }
  if (SoPropertyValue::isSettable(linePattern, state, &SoOverrideElement::getLinePatternOverride)) {
    SoLinePatternElement::set(state, this, linePattern.getValue());
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setLinePatternOverride);
  }
}

void
SoDrawStyle::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoDrawStyle::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoDrawStyle::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoDrawStyle::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoDrawStyle::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
