/*
 * Registers the button event type below SoEvent, whose initClass has to run first.
 */
#include <Inventor/events/SoButtonEvent.h>

SO_EVENT_SOURCE(SoButtonEvent)

void
SoButtonEvent::initClass()
{
  SO_EVENT_INTERNAL_INIT_CLASS(SoButtonEvent, SoEvent);
}

SoButtonEvent::SoButtonEvent() = default;

SoButtonEvent::~SoButtonEvent() = default;
