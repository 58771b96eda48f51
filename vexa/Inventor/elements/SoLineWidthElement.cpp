/*
 * Stores the line width through the SoFloatElement helpers, supplying this class's stack index and
 * default.
 */
#include <Inventor/elements/SoLineWidthElement.h>

SO_ELEMENT_SOURCE(SoLineWidthElement)

void
SoLineWidthElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoLineWidthElement, SoFloatElement);
}

void
SoLineWidthElement::init(SoState *)
{
  data = getDefault();
}

void
SoLineWidthElement::set(SoState * state, SoNode * node, const float value)
{
  // The width is passed on as given, with no clamping here, so users of get must cope with any
  // float.
  SoFloatElement::set(classStackIndex, state, node, value);
}

void
SoLineWidthElement::set(SoState * state, const float value)
{
  SoFloatElement::set(classStackIndex, state, value);
}

float
SoLineWidthElement::get(SoState * state)
{
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
