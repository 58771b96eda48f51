/*
 * Stores the line stipple through the SoInt32Element helpers, after both setters have cut it to 16
 * bits.
 */
#include <Inventor/elements/SoLinePatternElement.h>

SO_ELEMENT_SOURCE(SoLinePatternElement)

void
SoLinePatternElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoLinePatternElement, SoInt32Element);
}

void
SoLinePatternElement::init(SoState *)
{
  data = getDefault();
}

void
SoLinePatternElement::set(SoState * state, SoNode * node, const int32_t pattern)
{
  // Higher bits are dropped: 0x1f0f0 is stored as 0xf0f0, and -1 becomes 0xffff, a solid line.
  SoInt32Element::set(classStackIndex, state, node, pattern & 0xffff);
}

void
SoLinePatternElement::set(SoState * state, const int32_t pattern)
{
  SoInt32Element::set(classStackIndex, state, pattern & 0xffff);
}

int32_t
SoLinePatternElement::get(SoState * state)
{
  return SoInt32Element::get(classStackIndex, state, getDefault());
}
