#ifndef LORVEX_TESTS_TESTEVENTS_H
#define LORVEX_TESTS_TESTEVENTS_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/events/SoKeyboardEvent.h>
#include <Inventor/events/SoLocation2Event.h>
#include <Inventor/events/SoMouseButtonEvent.h>

// Synthetic events as a host would make them, at window pixel (x, y)
// counted from the lower left.
inline SoMouseButtonEvent
mouseEvent(SoMouseButtonEvent::Button button, SoButtonEvent::State state, short x, short y)
{
  SoMouseButtonEvent event;
  event.setButton(button);
  event.setState(state);
  event.setPosition(SbVec2s(x, y));
  return event;
}

inline SoKeyboardEvent
keyEvent(SoKeyboardEvent::Key key, SoButtonEvent::State state, SbBool shift = FALSE)
{
  SoKeyboardEvent event;
  event.setKey(key);
  event.setState(state);
  event.setShiftDown(shift);
  return event;
}

inline SoLocation2Event
locationEvent(short x, short y)
{
  SoLocation2Event event;
  event.setPosition(SbVec2s(x, y));
  return event;
}

// Delivers the event to root through an event action, as a host does; TRUE
// when a node marked it handled.
inline SbBool
deliverEvent(SoNode * root, const SbViewportRegion & viewport, const SoEvent & event)
{
  SoHandleEventAction action(viewport);
  action.setEvent(&event);
  action.apply(root);
  return action.isHandled();
}

#endif
