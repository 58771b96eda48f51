/*
 * Holds a viewport region by value at each level of the state. set() hands the new region to the
 * virtual setElt(), where a subclass can act on it, and get() reads it back.
 */
#include <Inventor/elements/SoViewportRegionElement.h>

SO_ELEMENT_SOURCE(SoViewportRegionElement)

void
SoViewportRegionElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoViewportRegionElement, SoReplacedElement);
}

const SbViewportRegion &
SoViewportRegionElement::emptyViewportRegion()
{
  // One static object serves init() and get(), which needs something lasting to refer to.
  static const SbViewportRegion region;
  return region;
}

void
SoViewportRegionElement::init(SoState * state)
{
  inherited::init(state);
  viewportRegion = emptyViewportRegion();
}

void
SoViewportRegionElement::push(SoState * state)
{
  inherited::push(state);
  // A level that is pushed but never set still reports the region in force around it.
  viewportRegion = static_cast<const SoViewportRegionElement *>(getNextInStack())->viewportRegion;
}

void
SoViewportRegionElement::set(SoState * state, const SbViewportRegion & region)
{
  // The region comes from an action and not from a node, hence the null node.
  SoViewportRegionElement * element =
      static_cast<SoViewportRegionElement *>(getElement(state, classStackIndex, nullptr));
  if (element) element->setElt(region);
}

const SbViewportRegion &
SoViewportRegionElement::get(SoState * state)
{
  const SoViewportRegionElement * element =
      static_cast<const SoViewportRegionElement *>(getConstElement(state, classStackIndex));
  return element ? element->viewportRegion : emptyViewportRegion();
}

void
SoViewportRegionElement::setElt(const SbViewportRegion & region)
{
  viewportRegion = region;
}
