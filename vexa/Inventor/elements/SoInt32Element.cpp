/*
 * Implements the stack behaviour shared by integer-valued elements: push inherits the value below,
 * the static set and get find the entry by stack index, and matches and copyMatchInfo compare and
 * copy the value.
 */
#include <Inventor/elements/SoInt32Element.h>

SO_ELEMENT_ABSTRACT_SOURCE(SoInt32Element)

void
SoInt32Element::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_ABSTRACT_CLASS(SoInt32Element, SoElement);
}

void
SoInt32Element::push(SoState *)
{
  // Without this copy a new entry would not start from the value in force below it.
  data = static_cast<const SoInt32Element *>(getNextInStack())->data;
}

SbBool
SoInt32Element::matches(const SoElement * element) const
{
  return inherited::matches(element) && static_cast<const SoInt32Element *>(element)->data == data;
}

SoElement *
SoInt32Element::copyMatchInfo() const
{
  // The run-time type id makes the copy an instance of the concrete class.
  SoInt32Element * copy = static_cast<SoInt32Element *>(getTypeId().createInstance());
  if (copy) copy->data = data;
  return copy;
}

void
SoInt32Element::set(const int stackIndex, SoState * state, SoNode *, const int32_t value)
{
  set(stackIndex, state, value);
}

void
SoInt32Element::set(const int stackIndex, SoState * state, const int32_t value)
{
  SoInt32Element * element = static_cast<SoInt32Element *>(getElement(state, stackIndex));
  // The store goes through the virtual setElt, so a subclass can act on it.
  if (element) element->setElt(value);
}

int32_t
SoInt32Element::get(const int stackIndex, SoState * state, const int32_t defaultValue)
{
  const SoInt32Element * element = static_cast<const SoInt32Element *>(getConstElement(state, stackIndex));
  return element ? element->data : defaultValue;
}

void
SoInt32Element::setElt(int32_t value)
{
  data = value;
}
