/*
 * Adds an up or down state to SoEvent, which the press and release tests of mouse and keyboard
 * events compare.
 */
#ifndef VEXA_SOBUTTONEVENT_H
#define VEXA_SOBUTTONEVENT_H

#include <Inventor/events/SoEvent.h>
#include <Inventor/events/SoSubEvent.h>

// The base of events that press or release something.
class VEXA_DLL_API SoButtonEvent : public SoEvent {
  typedef SoEvent inherited;
  SO_EVENT_HEADER();

public:
  enum State { UP = 0, DOWN = 1, UNKNOWN = 2 };

  static void initClass();
  SoButtonEvent();
  ~SoButtonEvent() override;

  void setState(const State s) { buttonState = s; }
  State getState() const { return buttonState; }

private:
  // Until setState is called, the event matches neither press nor release tests.
  State buttonState = UNKNOWN;
};

#endif
