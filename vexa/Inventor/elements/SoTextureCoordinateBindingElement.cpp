/*
 * Keeps an enum in the integer storage of SoInt32Element: the setters cast the binding to int32_t,
 * get() casts it back, and getDefault() gives both the starting value and the fallback.
 */
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>

SO_ELEMENT_SOURCE(SoTextureCoordinateBindingElement)

void
SoTextureCoordinateBindingElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoTextureCoordinateBindingElement, SoInt32Element);
}

void
SoTextureCoordinateBindingElement::init(SoState *)
{
  data = static_cast<int32_t>(getDefault());
}

void
SoTextureCoordinateBindingElement::set(SoState * state, SoNode * node, const Binding binding)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(binding));
}

void
SoTextureCoordinateBindingElement::set(SoState * state, const Binding binding)
{
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(binding));
}

SoTextureCoordinateBindingElement::Binding
SoTextureCoordinateBindingElement::get(SoState * state)
{
  // The cast back has no range check, so the caller gets a named binding only if one was set.
  return static_cast<Binding>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
