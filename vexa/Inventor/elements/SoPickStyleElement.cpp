/*
 * Stores the pick style as an integer in the parent's data field and converts to and from Style at
 * the boundary.
 */
#include <Inventor/elements/SoPickStyleElement.h>

SO_ELEMENT_SOURCE(SoPickStyleElement)

void
SoPickStyleElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoPickStyleElement, SoInt32Element);
}

void
SoPickStyleElement::init(SoState *)
{
  data = static_cast<int32_t>(getDefault());
}

void
SoPickStyleElement::set(SoState * state, SoNode * node, const Style style)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(style));
}

void
SoPickStyleElement::set(SoState * state, const Style style)
{
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(style));
}

// The cast back is sound for values stored through the setters above, which accept only a Style.
SoPickStyleElement::Style
SoPickStyleElement::get(SoState * state)
{
  return static_cast<Style>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
