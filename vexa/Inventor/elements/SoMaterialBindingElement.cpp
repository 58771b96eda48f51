/*
 * Stores the material binding as an integer through the SoInt32Element helpers, converting between
 * the enum and int32_t on the way in and out.
 */
#include <Inventor/elements/SoMaterialBindingElement.h>

SO_ELEMENT_SOURCE(SoMaterialBindingElement)

void
SoMaterialBindingElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoMaterialBindingElement, SoInt32Element);
}

void
SoMaterialBindingElement::init(SoState *)
{
  data = static_cast<int32_t>(getDefault());
}

void
SoMaterialBindingElement::set(SoState * state, SoNode * node, const Binding binding)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(binding));
}

void
SoMaterialBindingElement::set(SoState * state, const Binding binding)
{
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(binding));
}

SoMaterialBindingElement::Binding
SoMaterialBindingElement::get(SoState * state)
{
  // The cast does no range check, so it relies on the setters taking only Binding values. The
  // default covers an action without this element.
  return static_cast<Binding>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
