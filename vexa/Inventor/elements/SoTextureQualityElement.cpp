/*
 * Keeps one float per level of the state through SoFloatElement, with 0.5 as both the starting
 * value and the fallback for get().
 */
#include <Inventor/elements/SoTextureQualityElement.h>

SO_ELEMENT_SOURCE(SoTextureQualityElement)

void
SoTextureQualityElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoTextureQualityElement, SoFloatElement);
}

void
SoTextureQualityElement::init(SoState *)
{
  data = getDefault();
}

void
SoTextureQualityElement::set(SoState * state, SoNode * node, const float quality)
{
  // quality is passed on unclamped; keeping it within 0 to 1 is up to the caller.
  SoFloatElement::set(classStackIndex, state, node, quality);
}

void
SoTextureQualityElement::set(SoState * state, const float quality)
{
  SoFloatElement::set(classStackIndex, state, quality);
}

float
SoTextureQualityElement::get(SoState * state)
{
  return SoFloatElement::get(classStackIndex, state, getDefault());
}
