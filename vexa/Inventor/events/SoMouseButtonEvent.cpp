/*
 * Registers the mouse button event type and tests whether an event is a press or release of a
 * given button.
 */
#include <Inventor/events/SoMouseButtonEvent.h>

SO_EVENT_SOURCE(SoMouseButtonEvent)

void
SoMouseButtonEvent::initClass()
{
  SO_EVENT_INTERNAL_INIT_CLASS(SoMouseButtonEvent, SoButtonEvent);
}

SoMouseButtonEvent::SoMouseButtonEvent() = default;

SoMouseButtonEvent::~SoMouseButtonEvent() = default;

SbBool
SoMouseButtonEvent::matches(const SoEvent * e, const Button whichButton, const State state)
{
  // The type test makes the cast below valid; a null event simply does not match.
  if (!e || !e->isOfType(getClassTypeId())) return FALSE;
  const SoMouseButtonEvent * event = static_cast<const SoMouseButtonEvent *>(e);
  if (event->getState() != state) return FALSE;
  // ANY frees only the button: the state has matched already.
  return whichButton == ANY || event->getButton() == whichButton;
}

SbBool
SoMouseButtonEvent::isButtonPressEvent(const SoEvent * e, const Button whichButton)
{
  return matches(e, whichButton, DOWN);
}

SbBool
SoMouseButtonEvent::isButtonReleaseEvent(const SoEvent * e, const Button whichButton)
{
  return matches(e, whichButton, UP);
}
