/*
 * Keeps the light model in its own integer entry and in the lazy element: set writes both, and get
 * prefers the lazy copy.
 */
#include <Inventor/elements/SoLightModelElement.h>

#include <Inventor/elements/SoLazyElement.h>

SO_ELEMENT_SOURCE(SoLightModelElement)

void
SoLightModelElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoLightModelElement, SoInt32Element);
}

void
SoLightModelElement::init(SoState *)
{
  data = static_cast<int32_t>(getDefault());
}

void
SoLightModelElement::set(SoState * state, SoNode * node, const Model model)
{
  // Kept as well as the lazy copy, since get falls back on it when the action has no lazy element.
  SoInt32Element::set(classStackIndex, state, node, static_cast<int32_t>(model));
  SoLazyElement::setLightModel(state, static_cast<int32_t>(model));
}

void
SoLightModelElement::set(SoState * state, const Model model)
{
  set(state, nullptr, model);
}

SoLightModelElement::Model
SoLightModelElement::get(SoState * state)
{
  // This check is needed because getLightModel answers a default, not NULL, without a lazy
  // element.
  if (SoLazyElement::getInstance(state))
    return SoLazyElement::getLightModel(state) == SoLazyElement::BASE_COLOR ? BASE_COLOR : PHONG;
  return static_cast<Model>(SoInt32Element::get(classStackIndex, state, static_cast<int32_t>(getDefault())));
}
