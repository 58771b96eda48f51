/*
 * Keeps an enum in the traversal state as an int32_t, because the storage inherited from
 * SoInt32Element holds plain integers.
 */
#include <Inventor/elements/SoComplexityTypeElement.h>

SO_ELEMENT_SOURCE(SoComplexityTypeElement)

void
SoComplexityTypeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoComplexityTypeElement, SoInt32Element);
}

void
SoComplexityTypeElement::init(SoState *)
{
  data = static_cast<int32_t>(getDefault());
}

void
SoComplexityTypeElement::set(SoState * state, SoNode * node, const Type type)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(type));
}

void
SoComplexityTypeElement::set(SoState * state, const Type type)
{
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(type));
}

SoComplexityTypeElement::Type
SoComplexityTypeElement::get(SoState * state)
{
  // The default goes down as an int32_t and the stored number comes back as a Type, mirroring the
  // casts in set().
  return static_cast<Type>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
