/*
 * Keeps one angle in the traversal state through SoFloatElement, adding only the stack index and
 * the default of 0.
 */
#include <Inventor/elements/SoCreaseAngleElement.h>

SO_ELEMENT_SOURCE(SoCreaseAngleElement)

void
SoCreaseAngleElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoCreaseAngleElement, SoFloatElement);
}

void
SoCreaseAngleElement::init(SoState *)
{
  // Written straight into the inherited field, as a first element has none below to copy from.
  data = getDefault();
}

void
SoCreaseAngleElement::set(SoState * state, SoNode * node, const float value)
{
  SoFloatElement::set(classStackIndex, state, node, value);
}

void
SoCreaseAngleElement::set(SoState * state, const float value)
{
  SoFloatElement::set(classStackIndex, state, value);
}

float
SoCreaseAngleElement::get(SoState * state)
{
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
