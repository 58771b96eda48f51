#ifndef VEXA_SOKEYBOARDEVENT_H
#define VEXA_SOKEYBOARDEVENT_H

#include <Inventor/events/SoButtonEvent.h>

#define SO_KEY_PRESS_EVENT(EVENT, KEY) (SoKeyboardEvent::isKeyPressEvent(EVENT, SoKeyboardEvent::KEY))
#define SO_KEY_RELEASE_EVENT(EVENT, KEY) (SoKeyboardEvent::isKeyReleaseEvent(EVENT, SoKeyboardEvent::KEY))

// A key pressed or released. Keys are named by their place on a US
// keyboard, whatever they print; the codes are those of the X keyboard
// symbols, so that hosts on X pass them through. Letters have the codes of
// the lower-case characters.
class VEXA_DLL_API SoKeyboardEvent : public SoButtonEvent {
  typedef SoButtonEvent inherited;
  SO_EVENT_HEADER();

public:
  enum Key {
    ANY = 0,
    UNDEFINED = 1,

    LEFT_SHIFT = 0xffe1,
    RIGHT_SHIFT = 0xffe2,
    LEFT_CONTROL = 0xffe3,
    RIGHT_CONTROL = 0xffe4,
    CAPS_LOCK = 0xffe5,
    SHIFT_LOCK = 0xffe6,
    LEFT_ALT = 0xffe9,
    RIGHT_ALT = 0xffea,

    HOME = 0xff50,
    LEFT_ARROW = 0xff51,
    UP_ARROW = 0xff52,
    RIGHT_ARROW = 0xff53,
    DOWN_ARROW = 0xff54,
    PAGE_UP = 0xff55,
    PAGE_DOWN = 0xff56,
    END = 0xff57,
    // Other names of the page keys.
    PRIOR = PAGE_UP,
    NEXT = PAGE_DOWN,

    PAD_ENTER = 0xff8d,
    PAD_F1 = 0xff91,
    PAD_F2 = 0xff92,
    PAD_F3 = 0xff93,
    PAD_F4 = 0xff94,
    PAD_0 = 0xffb0,
    PAD_1 = 0xffb1,
    PAD_2 = 0xffb2,
    PAD_3 = 0xffb3,
    PAD_4 = 0xffb4,
    PAD_5 = 0xffb5,
    PAD_6 = 0xffb6,
    PAD_7 = 0xffb7,
    PAD_8 = 0xffb8,
    PAD_9 = 0xffb9,
    PAD_ADD = 0xffab,
    PAD_SUBTRACT = 0xffad,
    PAD_MULTIPLY = 0xffaa,
    PAD_DIVIDE = 0xffaf,
    PAD_SPACE = 0xff80,
    PAD_TAB = 0xff89,
    PAD_INSERT = 0xff9e,
    PAD_DELETE = 0xff9f,
    PAD_PERIOD = 0xffae,

    F1 = 0xffbe,
    F2 = 0xffbf,
    F3 = 0xffc0,
    F4 = 0xffc1,
    F5 = 0xffc2,
    F6 = 0xffc3,
    F7 = 0xffc4,
    F8 = 0xffc5,
    F9 = 0xffc6,
    F10 = 0xffc7,
    F11 = 0xffc8,
    F12 = 0xffc9,

    BACKSPACE = 0xff08,
    TAB = 0xff09,
    RETURN = 0xff0d,
    // The main keyboard's enter key is the return key.
    ENTER = RETURN,
    PAUSE = 0xff13,
    SCROLL_LOCK = 0xff14,
    ESCAPE = 0xff1b,
    DELETE = 0xffff,
    PRINT = 0xff61,
    INSERT = 0xff63,
    NUM_LOCK = 0xff7f,

    SPACE = 0x20,
    APOSTROPHE = 0x27,
    COMMA = 0x2c,
    MINUS = 0x2d,
    PERIOD = 0x2e,
    SLASH = 0x2f,
    NUMBER_0 = 0x30,
    NUMBER_1 = 0x31,
    NUMBER_2 = 0x32,
    NUMBER_3 = 0x33,
    NUMBER_4 = 0x34,
    NUMBER_5 = 0x35,
    NUMBER_6 = 0x36,
    NUMBER_7 = 0x37,
    NUMBER_8 = 0x38,
    NUMBER_9 = 0x39,
    SEMICOLON = 0x3b,
    EQUAL = 0x3d,
    BRACKETLEFT = 0x5b,
    BACKSLASH = 0x5c,
    BRACKETRIGHT = 0x5d,
    GRAVE = 0x60,

    A = 0x61,
    B = 0x62,
    C = 0x63,
    D = 0x64,
    E = 0x65,
    F = 0x66,
    G = 0x67,
    H = 0x68,
    I = 0x69,
    J = 0x6a,
    K = 0x6b,
    L = 0x6c,
    M = 0x6d,
    N = 0x6e,
    O = 0x6f,
    P = 0x70,
    Q = 0x71,
    R = 0x72,
    S = 0x73,
    T = 0x74,
    U = 0x75,
    V = 0x76,
    W = 0x77,
    X = 0x78,
    Y = 0x79,
    Z = 0x7a
  };

  static void initClass();
  SoKeyboardEvent();
  ~SoKeyboardEvent() override;

  void setKey(const Key whichKey) { key = whichKey; }
  Key getKey() const { return key; }

  // The character the key types on a US keyboard, shifted when shift was
  // down (upper-case letters, "!@#" over the digits...); '\0' for keys
  // that type none (modifiers, arrows, function keys, tab, return).
  char getPrintableCharacter() const;

  // TRUE when e is a keyboard event of that key (any with ANY) in the
  // DOWN, respectively UP, state.
  static SbBool isKeyPressEvent(const SoEvent * e, const Key whichKey);
  static SbBool isKeyReleaseEvent(const SoEvent * e, const Key whichKey);

private:
  static SbBool matches(const SoEvent * e, const Key whichKey, const State state);

  Key key = ANY;
};

#endif
