/*
 * Carries the transparency type through the state as an integer, cast on the way in and out, with
 * BLEND (4) as both the starting value and the fallback for get().
 */
#include <Inventor/elements/SoTransparencyTypeElement.h>

SO_ELEMENT_SOURCE(SoTransparencyTypeElement)

void
SoTransparencyTypeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoTransparencyTypeElement, SoInt32Element);
}

void
SoTransparencyTypeElement::init(SoState *)
{
  data = static_cast<int32_t>(getDefault());
}

void
SoTransparencyTypeElement::set(SoState * state, SoNode * node, const TransparencyType type)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(type));
}

void
SoTransparencyTypeElement::set(SoState * state, const TransparencyType type)
{
  // This overload names no node, which suits an action setting the type before any node is
  // traversed.
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(type));
}

SoTransparencyTypeElement::TransparencyType
SoTransparencyTypeElement::get(SoState * state)
{
  return static_cast<TransparencyType>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
