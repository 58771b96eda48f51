/*
 * Keeps one attenuation vector per stack entry: init sets the default, push inherits the vector
 * below, and set replaces it.
 */
#include <Inventor/elements/SoLightAttenuationElement.h>

SO_ELEMENT_SOURCE(SoLightAttenuationElement)

void
SoLightAttenuationElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoLightAttenuationElement, SoReplacedElement);
}

const SbVec3f &
SoLightAttenuationElement::getDefault()
{
  // A static value, so get can return a reference to it when there is no element.
  static const SbVec3f value(0.0f, 0.0f, 1.0f);
  return value;
}

void
SoLightAttenuationElement::init(SoState * state)
{
  inherited::init(state);
  attenuation = getDefault();
}

void
SoLightAttenuationElement::push(SoState * state)
{
  // The base handles its own state first; the vector is then inherited, so it holds until set
  // replaces it.
  inherited::push(state);
  attenuation = static_cast<const SoLightAttenuationElement *>(getNextInStack())->attenuation;
}

void
SoLightAttenuationElement::set(SoState * state, SoNode * node, const SbVec3f & value)
{
  // Passing the node lets the base class tie the entry to the node that set it.
  SoLightAttenuationElement * element =
      static_cast<SoLightAttenuationElement *>(getElement(state, classStackIndex, node));
  if (element) element->attenuation = value;
}

const SbVec3f &
SoLightAttenuationElement::get(SoState * state)
{
  const SoLightAttenuationElement * element =
      static_cast<const SoLightAttenuationElement *>(getConstElement(state, classStackIndex));
  return element ? element->attenuation : getDefault();
}
