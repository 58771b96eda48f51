/*
 * Binds the shared float element to this class's stack index, with the default distance serving
 * both as the initial value and as the answer when the action leaves the element disabled.
 */
#include <Inventor/elements/SoFocalDistanceElement.h>

SO_ELEMENT_SOURCE(SoFocalDistanceElement)

void
SoFocalDistanceElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoFocalDistanceElement, SoFloatElement);
}

void
SoFocalDistanceElement::init(SoState *)
{
  data = getDefault();
}

void
SoFocalDistanceElement::set(SoState * state, SoNode * node, const float distance)
{
  SoFloatElement::set(classStackIndex, state, node, distance);
}

void
SoFocalDistanceElement::set(SoState * state, const float distance)
{
  SoFloatElement::set(classStackIndex, state, distance);
}

float
SoFocalDistanceElement::get(SoState * state)
{
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
