/*
 * Keeps one float in the traversal state: set and get pass it to SoFloatElement together with this
 * class's stack index.
 */
#include <Inventor/elements/SoComplexityElement.h>

SO_ELEMENT_SOURCE(SoComplexityElement)

void
SoComplexityElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoComplexityElement, SoFloatElement);
}

void
SoComplexityElement::init(SoState *)
{
  data = getDefault();
}

void
SoComplexityElement::set(SoState * state, SoNode * node, const float complexity)
{
  SoFloatElement::set(classStackIndex, state, node, complexity);
}

void
SoComplexityElement::set(SoState * state, const float complexity)
{
  SoFloatElement::set(classStackIndex, state, complexity);
}

float
SoComplexityElement::get(SoState * state)
{
  // getDefault() supplies both this argument and the value init() stores, so the two cannot drift
  // apart.
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
