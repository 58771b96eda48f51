#ifndef VEXA_SOMOUSEBUTTONEVENT_H
#define VEXA_SOMOUSEBUTTONEVENT_H

#include <Inventor/events/SoButtonEvent.h>

#define SO_MOUSE_PRESS_EVENT(EVENT, BUTTON)                                                        \
  (SoMouseButtonEvent::isButtonPressEvent(EVENT, SoMouseButtonEvent::BUTTON))
#define SO_MOUSE_RELEASE_EVENT(EVENT, BUTTON)                                                      \
  (SoMouseButtonEvent::isButtonReleaseEvent(EVENT, SoMouseButtonEvent::BUTTON))

// A mouse button pressed or released. The wheel is buttons 4 and 5: one
// step away from the user is a press and a release of BUTTON4, one step
// towards the user the same with BUTTON5.
class VEXA_DLL_API SoMouseButtonEvent : public SoButtonEvent {
  typedef SoButtonEvent inherited;
  SO_EVENT_HEADER();

public:
  enum Button { ANY = 0, BUTTON1 = 1, BUTTON2 = 2, BUTTON3 = 3, BUTTON4 = 4, BUTTON5 = 5 };

  static void initClass();
  SoMouseButtonEvent();
  ~SoMouseButtonEvent() override;

  void setButton(const Button b) { button = b; }
  Button getButton() const { return button; }

  // TRUE when e is a mouse button event of that button (any with ANY) in
  // the DOWN, respectively UP, state.
  static SbBool isButtonPressEvent(const SoEvent * e, const Button whichButton);
  static SbBool isButtonReleaseEvent(const SoEvent * e, const Button whichButton);

private:
  static SbBool matches(const SoEvent * e, const Button whichButton, const State state);

  Button button = ANY;
};

#endif
