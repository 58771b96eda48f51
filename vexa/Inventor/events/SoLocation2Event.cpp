/*
 * Registers the pointer motion event type below SoEvent, to which it adds no data.
 */
#include <Inventor/events/SoLocation2Event.h>

SO_EVENT_SOURCE(SoLocation2Event)

void
SoLocation2Event::initClass()
{
  SO_EVENT_INTERNAL_INIT_CLASS(SoLocation2Event, SoEvent);
}

SoLocation2Event::SoLocation2Event() = default;

SoLocation2Event::~SoLocation2Event() = default;
