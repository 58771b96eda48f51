/*
 * Holds a view volume by value at each level of the state. set() replaces it through the virtual
 * setElt(), and get() returns a reference to the stored one or to a shared default.
 */
#include <Inventor/elements/SoViewVolumeElement.h>

SO_ELEMENT_SOURCE(SoViewVolumeElement)

namespace {

const SbViewVolume &
defaultValue()
{
  // Built on first use, and static so that get() can return it by reference.
  static const SbViewVolume value = SbViewVolume();
  return value;
}

} // namespace

void
SoViewVolumeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoViewVolumeElement, SoReplacedElement);
}

void
SoViewVolumeElement::init(SoState * state)
{
  inherited::init(state);
  viewVolumeValue = defaultValue();
}

void
SoViewVolumeElement::push(SoState * state)
{
  inherited::push(state);
  // Until set() is called at this level, readers see the volume of the enclosing one.
  viewVolumeValue = static_cast<const SoViewVolumeElement *>(getNextInStack())->viewVolumeValue;
}

void
SoViewVolumeElement::set(SoState * state, SoNode * node, const SbViewVolume & viewVolume)
{
  SoViewVolumeElement * element = static_cast<SoViewVolumeElement *>(getElement(state, classStackIndex, node));
  if (element) element->setElt(viewVolume);
}

const SbViewVolume &
SoViewVolumeElement::get(SoState * state)
{
  const SoViewVolumeElement * element = static_cast<const SoViewVolumeElement *>(getConstElement(state, classStackIndex));
  return element ? element->viewVolumeValue : defaultValue();
}

void
SoViewVolumeElement::setElt(const SbViewVolume & viewVolume)
{
  viewVolumeValue = viewVolume;
}
