/*
 * Keeps the decimation choice in the traversal state as an int32_t, with casts at the border to
 * SoInt32Element.
 */
#include <Inventor/elements/SoDecimationTypeElement.h>

SO_ELEMENT_SOURCE(SoDecimationTypeElement)

void
SoDecimationTypeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoDecimationTypeElement, SoInt32Element);
}

void
SoDecimationTypeElement::init(SoState *)
{
  // The inherited field is an integer, so AUTOMATIC is stored as 0.
  data = static_cast<int32_t>(getDefault());
}

void
SoDecimationTypeElement::set(SoState * state, SoNode * node, const Type type)
{
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(type));
}

void
SoDecimationTypeElement::set(SoState * state, const Type type)
{
  SoInt32Element::set(classStackIndex, state, static_cast<int32_t>(type));
}

SoDecimationTypeElement::Type
SoDecimationTypeElement::get(SoState * state)
{
  // The cast back to Type undoes the one made by set().
  return static_cast<Type>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
