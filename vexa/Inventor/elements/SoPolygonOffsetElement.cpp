/*
 * Keeps factor, units, style and on/off switch of the polygon offset as one group that a node
 * replaces together. A write passes through the base's getElement, which records the node's id,
 * and then through the virtual setElt. Matching is inherited and goes by that id, not by the four
 * values.
 */
#include <Inventor/elements/SoPolygonOffsetElement.h>

SO_ELEMENT_SOURCE(SoPolygonOffsetElement)

void
SoPolygonOffsetElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoPolygonOffsetElement, SoReplacedElement);
}

void
SoPolygonOffsetElement::init(SoState * state)
{
  // Resets the recorded node id; the line after fills the four fields by reference.
  inherited::init(state);
  getDefault(offsetFactor, offsetUnits, offsetStyles, offsetOn);
}

void
SoPolygonOffsetElement::push(SoState * state)
{
  // The parent carries over the node id, which must stay paired with the values copied below.
  inherited::push(state);
  const SoPolygonOffsetElement * below = static_cast<const SoPolygonOffsetElement *>(getNextInStack());
  offsetFactor = below->offsetFactor;
  offsetUnits = below->offsetUnits;
  offsetStyles = below->offsetStyles;
  offsetOn = below->offsetOn;
}

void
SoPolygonOffsetElement::set(SoState * state, SoNode * node, float factor, float units, Style styles, SbBool on)
{
  SoPolygonOffsetElement * element =
      static_cast<SoPolygonOffsetElement *>(SoReplacedElement::getElement(state, classStackIndex, node));
  // The call is virtual, so a derived class can act on the new values as they are stored.
  if (element) element->setElt(factor, units, styles, on);
}

void
SoPolygonOffsetElement::get(SoState * state, float & factor, float & units, Style & styles, SbBool & on)
{
  const SoPolygonOffsetElement * element =
      static_cast<const SoPolygonOffsetElement *>(getConstElement(state, classStackIndex));
  if (!element) {
    getDefault(factor, units, styles, on);
    return;
  }
  factor = element->offsetFactor;
  units = element->offsetUnits;
  styles = element->offsetStyles;
  on = element->offsetOn;
}

void
SoPolygonOffsetElement::getDefault(float & factor, float & units, Style & styles, SbBool & on)
{
  factor = 0.0f;
  units = 0.0f;
  styles = FILLED;
  on = FALSE;
}

void
SoPolygonOffsetElement::setElt(float factor, float units, Style styles, SbBool on)
{
  offsetFactor = factor;
  offsetUnits = units;
  offsetStyles = styles;
  offsetOn = on;
}

// Compares the floats exactly, with no tolerance.
SbBool
SoPolygonOffsetElement::sameAs(const SoPolygonOffsetElement & other) const
{
  return offsetFactor == other.offsetFactor && offsetUnits == other.offsetUnits &&
         offsetStyles == other.offsetStyles && offsetOn == other.offsetOn;
}
