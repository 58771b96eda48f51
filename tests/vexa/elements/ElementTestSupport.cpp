/*
 * Each push and pop runs the integer element's own code first and is then appended to one static
 * list, which all instances share, the variant's included.
 */
#include "ElementTestSupport.h"

std::vector<RecordingElement::Event> RecordingElement::events;

SO_ELEMENT_SOURCE(RecordingElement)

void
RecordingElement::initClass()
{
  SO_ELEMENT_INIT_CLASS(RecordingElement, SoInt32Element);
}

void
RecordingElement::init(SoState *)
{
  data = 0;
}

void
RecordingElement::push(SoState * state)
{
  inherited::push(state);
  events.push_back(Event{this, true, nullptr});
}

void
RecordingElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  events.push_back(Event{this, false, prevTopElement});
}

void
RecordingElement::set(SoState * state, int32_t value)
{
  SoInt32Element::set(classStackIndex, state, value);
}

int32_t
RecordingElement::get(SoState * state)
{
  return SoInt32Element::get(classStackIndex, state, -7);
}

SO_ELEMENT_SOURCE(RecordingVariantElement)

void
RecordingVariantElement::initClass()
{
  // The parent needs its type and stack index before the variant can be registered from it.
  RecordingElement::initClass();
  SO_ELEMENT_INIT_CLASS(RecordingVariantElement, RecordingElement);
}
