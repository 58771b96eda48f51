/*
 * Writes up to three independent settings into the traversal state: how complexity is measured,
 * its value and the texture quality. doAction guards each one separately, so a field that is
 * ignored or overridden does not hold back the other two. The traversal methods forward to
 * doAction, which gives rendering, picking, bounding boxes and primitive counts the same
 * complexity.
 */
#include <Inventor/nodes/SoComplexity.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoTextureOverrideElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoPropertyValue.h>

#include <algorithm>

SO_NODE_SOURCE(SoComplexity)

void
SoComplexity::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoComplexity, SoNode, "Node");
}

SoComplexity::SoComplexity()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoComplexity);
  SO_NODE_ADD_FIELD(type, (OBJECT_SPACE));
  // The default comes from the element, so the two cannot drift apart.
  SO_NODE_ADD_FIELD(value, (SoComplexityElement::getDefault()));
  SO_NODE_ADD_FIELD(textureQuality, (0.5f));

  SO_NODE_DEFINE_ENUM_VALUE(Type, OBJECT_SPACE);
  SO_NODE_DEFINE_ENUM_VALUE(Type, SCREEN_SPACE);
  SO_NODE_DEFINE_ENUM_VALUE(Type, BOUNDING_BOX);
  SO_NODE_SET_SF_ENUM_TYPE(type, Type);
}

SoComplexity::~SoComplexity() = default;

void
SoComplexity::doAction(SoAction * action)
{
  SoState * state = action->getState();
  // The range test runs only for a type that would be used, and it must pass before the cast below
  // turns the stored integer into the element's enum.
  if (SoPropertyValue::isSettable(type, state, &SoOverrideElement::getComplexityTypeOverride) &&
      SoPropertyValue::isInRange(type, OBJECT_SPACE, BOUNDING_BOX, "SoComplexity::doAction", "type",
                                 "complexity type")) {
    SoComplexityTypeElement::set(state, this, static_cast<SoComplexityTypeElement::Type>(type.getValue()));
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setComplexityTypeOverride);
  }
  if (SoPropertyValue::isSettable(value, state, &SoOverrideElement::getComplexityOverride)) {
    SoComplexityElement::set(state, this, clampedValue());
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setComplexityOverride);
  }
  // The override flag for texture quality lives in SoTextureOverrideElement, so the test and the
  // marking are spelled out here.
  if (!textureQuality.isIgnored() && !SoTextureOverrideElement::getQualityOverride(state)) {
    SoTextureQualityElement::set(state, this, textureQuality.getValue());
    // Once this flag is set, SoComplexity nodes further on in the same state fail the test above
    // and leave the quality alone.
    if (isOverride()) SoTextureOverrideElement::setQualityOverride(state, TRUE);
  }
}

float
SoComplexity::clampedValue() const
{
  // Shapes size their tessellation by the value: keep it in 0..1.
  const float complexity = value.getValue();
  // For example 1.5 becomes 1 and -0.2 becomes 0. A NaN fails every comparison here, so it is
  // warned about and becomes 0 too.
  if (complexity >= 0.0f && complexity <= 1.0f) return complexity;
  SoDebugError::postWarning("SoComplexity::doAction", "value %g is outside 0..1; clamped", complexity);
  return complexity > 1.0f ? 1.0f : 0.0f;
}

void
SoComplexity::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoComplexity::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoComplexity::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoComplexity::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoComplexity::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
