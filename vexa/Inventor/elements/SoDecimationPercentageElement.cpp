/*
 * Keeps one fraction in the traversal state through SoFloatElement, which receives the stack index
 * with each set and get.
 */
#include <Inventor/elements/SoDecimationPercentageElement.h>

SO_ELEMENT_SOURCE(SoDecimationPercentageElement)

void
SoDecimationPercentageElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoDecimationPercentageElement, SoFloatElement);
}

void
SoDecimationPercentageElement::init(SoState *)
{
  // Starts at 1, that is full detail, so a percentage has to be set before the share drops.
  data = getDefault();
}

void
SoDecimationPercentageElement::set(SoState * state, SoNode * node, const float percentage)
{
  SoFloatElement::set(classStackIndex, state, node, percentage);
}

void
SoDecimationPercentageElement::set(SoState * state, const float percentage)
{
  SoFloatElement::set(classStackIndex, state, percentage);
}

float
SoDecimationPercentageElement::get(SoState * state)
{
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
