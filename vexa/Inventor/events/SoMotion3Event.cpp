/*
 * Registers the 3D motion event type below SoEvent, whose initClass has to run first.
 */
#include <Inventor/events/SoMotion3Event.h>

SO_EVENT_SOURCE(SoMotion3Event)

void
SoMotion3Event::initClass()
{
  SO_EVENT_INTERNAL_INIT_CLASS(SoMotion3Event, SoEvent);
}

SoMotion3Event::SoMotion3Event() = default;

SoMotion3Event::~SoMotion3Event() = default;
