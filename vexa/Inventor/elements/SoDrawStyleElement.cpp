/*
 * Keeps the draw style in the traversal state as an int32_t and makes no drawing calls itself.
 */
#include <Inventor/elements/SoDrawStyleElement.h>

SO_ELEMENT_SOURCE(SoDrawStyleElement)

void
SoDrawStyleElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoDrawStyleElement, SoInt32Element);
}

void
SoDrawStyleElement::init(SoState *)
{
  // Shapes start out FILLED, stored as 0.
  data = static_cast<int32_t>(getDefault());
}

void
SoDrawStyleElement::set(SoState * state, SoNode * node, const Style style)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(style));
}

void
SoDrawStyleElement::set(SoState * state, const Style style)
{
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(style));
}

SoDrawStyleElement::Style
SoDrawStyleElement::get(SoState * state)
{
  // The base works in integers, hence one cast for the default and one for the result.
  return static_cast<Style>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
