/*
 * Keeps the normal binding as an integer in the traversal state, casting between Binding and
 * int32_t on the way in and out.
 */
#include <Inventor/elements/SoNormalBindingElement.h>

SO_ELEMENT_SOURCE(SoNormalBindingElement)

void
SoNormalBindingElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoNormalBindingElement, SoInt32Element);
}

void
SoNormalBindingElement::init(SoState *)
{
  data = static_cast<int32_t>(getDefault());
}

void
SoNormalBindingElement::set(SoState * state, SoNode * node, const Binding binding)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(binding));
}

void
SoNormalBindingElement::set(SoState * state, const Binding binding)
{
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(binding));
}

SoNormalBindingElement::Binding
SoNormalBindingElement::get(SoState * state)
{
  // The default passed here is the one init stores, so getDefault is the single place to change
  // it.
  return static_cast<Binding>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
