/*
 * Implements float-valued elements once, so that a concrete class adds little more than its stack
 * index and a default. Writes go through the virtual setElt(), which lets a subclass act on the
 * value, while reads take data directly. push() carries the value up to each new depth.
 */
#include <Inventor/elements/SoFloatElement.h>

SO_ELEMENT_ABSTRACT_SOURCE(SoFloatElement)

void
SoFloatElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_ABSTRACT_CLASS(SoFloatElement, SoElement);
}

void
SoFloatElement::push(SoState *)
{
  data = static_cast<const SoFloatElement *>(getNextInStack())->data;
}

SbBool
SoFloatElement::matches(const SoElement * element) const
{
  return inherited::matches(element) && static_cast<const SoFloatElement *>(element)->data == data;
}

SoElement *
SoFloatElement::copyMatchInfo() const
{
  // Creates the concrete class through the runtime type, since this base is abstract.
  SoFloatElement * copy = static_cast<SoFloatElement *>(getTypeId().createInstance());
  if (copy) copy->data = data;
  return copy;
}

void
SoFloatElement::set(const int stackIndex, SoState * state, SoNode *, const float value)
{
  set(stackIndex, state, value);
}

void
SoFloatElement::set(const int stackIndex, SoState * state, const float value)
{
  SoFloatElement * element = static_cast<SoFloatElement *>(getElement(state, stackIndex));
  if (element) element->setElt(value);
}

float
SoFloatElement::get(const int stackIndex, SoState * state, const float defaultValue)
{
  const SoFloatElement * element = static_cast<const SoFloatElement *>(getConstElement(state, stackIndex));
  return element ? element->data : defaultValue;
}

void
SoFloatElement::setElt(float value)
{
  data = value;
}
