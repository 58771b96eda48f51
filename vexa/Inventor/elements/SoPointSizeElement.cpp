/*
 * Keeps the point size in the parent's float field, with thin accessors that supply this class's
 * stack index.
 */
#include <Inventor/elements/SoPointSizeElement.h>

SO_ELEMENT_SOURCE(SoPointSizeElement)

void
SoPointSizeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoPointSizeElement, SoFloatElement);
}

void
SoPointSizeElement::init(SoState *)
{
  data = getDefault();
}

void
SoPointSizeElement::set(SoState * state, SoNode * node, const float value)
{
  SoFloatElement::set(classStackIndex, state, node, value);
}

void
SoPointSizeElement::set(SoState * state, const float value)
{
  SoFloatElement::set(classStackIndex, state, value);
}

// Falls back on getDefault, so a missing element and an untouched one both read as 0.
float
SoPointSizeElement::get(SoState * state)
{
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
