/*
 * Binds the shared float element to this class's stack index for text size; both forms of set()
 * end in the same store, and get() answers 10 when the element is disabled.
 */
#include <Inventor/elements/SoFontSizeElement.h>

SO_ELEMENT_SOURCE(SoFontSizeElement)

void
SoFontSizeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoFontSizeElement, SoFloatElement);
}

void
SoFontSizeElement::init(SoState *)
{
  data = getDefault();
}

void
SoFontSizeElement::set(SoState * state, SoNode * node, const float size)
{
  SoFloatElement::set(classStackIndex, state, node, size);
}

void
SoFontSizeElement::set(SoState * state, const float size)
{
  SoFloatElement::set(classStackIndex, state, size);
}

float
SoFontSizeElement::get(SoState * state)
{
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
