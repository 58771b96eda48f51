/*
 * Checks the event classes as plain values, without a scene: type registration, defaults,
 * viewport-relative positions, press and release tests, key codes and printable characters. Most
 * tests build an event through a small helper or set it up directly, then query it; tables hold
 * the cases where many keys or types follow one rule. An additional event class made with the
 * extension macros shows that types from outside the built-in set register in the same way. Only
 * the time test depends on outside state, which it fixes with a test clock.
 */
#include <Inventor/SbViewportRegion.h>
#include <Inventor/events/SoMotion3Event.h>
#include <Inventor/events/SoSubEvent.h>

#include "support/TestEvents.h"
#include "vexa/sensors/SensorTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An event class of an extension, made with the macros.
class DialEvent : public SoEvent {
  typedef SoEvent inherited;
  SO_EVENT_HEADER();

public:
  // Registers the type below SoEvent. It must run before the type is used, and a repeated call
  // keeps the type that is already registered.
  static void initClass() { SO_EVENT_INIT_CLASS(DialEvent, SoEvent); }
};

// Defines the static type data and the functions that the header macro declared.
SO_EVENT_SOURCE(DialEvent)

TEST(EventTypes, AreRegisteredUnderTheRootWithoutSoAndExtensionsKeepTheirName)
{
  struct Case {
    SoType type;
    const char * name;
    SoType parent;
  };
  // The root event has no parent, which is expressed as badType(). Mouse and keyboard events sit
  // below ButtonEvent, the others directly below Event.
  const Case cases[] = {
      {SoEvent::getClassTypeId(), "Event", SoType::badType()},
      {SoButtonEvent::getClassTypeId(), "ButtonEvent", SoEvent::getClassTypeId()},
      {SoMouseButtonEvent::getClassTypeId(), "MouseButtonEvent", SoButtonEvent::getClassTypeId()},
      {SoKeyboardEvent::getClassTypeId(), "KeyboardEvent", SoButtonEvent::getClassTypeId()},
      {SoLocation2Event::getClassTypeId(), "Location2Event", SoEvent::getClassTypeId()},
      {SoMotion3Event::getClassTypeId(), "Motion3Event", SoEvent::getClassTypeId()},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.type.isBad());
    EXPECT_EQ(c.type.getName(), SbName(c.name));
    EXPECT_EQ(c.type.getParent(), c.parent);
    // Lookup also works with the "So" prefix: "SoButtonEvent" and "ButtonEvent" give the same
    // type.
    EXPECT_EQ(SoType::fromName((std::string("So") + c.name).c_str()), c.type);
  }

  DialEvent::initClass();
  const SoType dial = DialEvent::getClassTypeId();
  EXPECT_EQ(dial.getName(), SbName("DialEvent"));
  // The second call must not register a new type, or ids saved earlier would no longer match.
  DialEvent::initClass();
  EXPECT_EQ(DialEvent::getClassTypeId(), dial);
  DialEvent event;
  EXPECT_EQ(event.getTypeId(), dial);
  EXPECT_TRUE(event.isOfType(SoEvent::getClassTypeId()));
  // isOfType() accepts the class itself and its ancestors but not a sibling branch: DialEvent is
  // an event, not a button event.
  EXPECT_FALSE(event.isOfType(SoButtonEvent::getClassTypeId()));

  const SoKeyboardEvent key;
  EXPECT_TRUE(key.isOfType(SoButtonEvent::getClassTypeId()));
  EXPECT_FALSE(key.isOfType(SoMouseButtonEvent::getClassTypeId()));
}

TEST(Event, TakesItsTimeFromTheClockAndStartsWithNothingPressed)
{
  // The clock has to be in place before the event is constructed, because the constructor takes
  // the current time from it.
  TestClock clock(250.0);
  SoMouseButtonEvent event;
  EXPECT_EQ(event.getTime(), SbTime(250.0));
  event.setTime(SbTime(3.0));
  EXPECT_EQ(event.getTime(), SbTime(3.0));
  // A new event names no particular button or state, so code that builds one has to set both.
  EXPECT_EQ(event.getButton(), SoMouseButtonEvent::ANY);
  EXPECT_EQ(event.getState(), SoButtonEvent::UNKNOWN);
  EXPECT_FALSE(event.wasShiftDown() || event.wasCtrlDown() || event.wasAltDown());
  // The modifiers are separate flags: setting control and alt must leave shift unset.
  event.setCtrlDown(TRUE);
  event.setAltDown(TRUE);
  EXPECT_TRUE(event.wasCtrlDown());
  EXPECT_TRUE(event.wasAltDown());
  EXPECT_FALSE(event.wasShiftDown());
}

TEST(Event, PositionsAreTakenRelativeToAndNormalisedByTheViewport)
{
  SbViewportRegion viewport(400, 200);
  // A viewport of 200 by 100 pixels whose lower left corner is at (100, 50) in the window.
  viewport.setViewportPixels(100, 50, 200, 100);
  const SoLocation2Event event = locationEvent(150, 125);
  EXPECT_EQ(event.getPosition(), SbVec2s(150, 125));
  // The viewport's origin is subtracted: 150 - 100 = 50 and 125 - 50 = 75.
  EXPECT_EQ(event.getPosition(viewport), SbVec2s(50, 75));
  // Divides by the viewport's size and not by the window's: 50 / 200 = 0.25 and 75 / 100 = 0.75.
  EXPECT_EQ(event.getNormalizedPosition(viewport), SbVec2f(0.25f, 0.75f));
  // The viewport's corners are 0 and 1.
  EXPECT_EQ(locationEvent(100, 50).getNormalizedPosition(viewport), SbVec2f(0.0f, 0.0f));
  // (300, 150) is the origin plus the full size, so the divisor is 200 and not 199; the last pixel
  // inside stays just below 1.
  EXPECT_EQ(locationEvent(300, 150).getNormalizedPosition(viewport), SbVec2f(1.0f, 1.0f));
}

TEST(MouseButtonEvent, PressAndReleaseTestsMatchTypeStateAndButton)
{
  const SoMouseButtonEvent press1 = mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 0, 0);
  const SoMouseButtonEvent release1 = mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::UP, 0, 0);
  // A wheel step arrives as an ordinary press of button 4, so it needs no event type of its own.
  const SoMouseButtonEvent wheelUp = mouseEvent(SoMouseButtonEvent::BUTTON4, SoButtonEvent::DOWN, 0, 0);
  const SoKeyboardEvent keyPress = keyEvent(SoKeyboardEvent::A, SoButtonEvent::DOWN);
  EXPECT_TRUE(SO_MOUSE_PRESS_EVENT(&press1, BUTTON1));
  // ANY leaves only the button open. The state must still match, which is why the release below
  // fails the press test with ANY.
  EXPECT_TRUE(SO_MOUSE_PRESS_EVENT(&press1, ANY));
  EXPECT_FALSE(SO_MOUSE_PRESS_EVENT(&press1, BUTTON2));
  EXPECT_FALSE(SO_MOUSE_RELEASE_EVENT(&press1, BUTTON1));
  EXPECT_TRUE(SO_MOUSE_RELEASE_EVENT(&release1, BUTTON1));
  EXPECT_TRUE(SO_MOUSE_RELEASE_EVENT(&release1, ANY));
  EXPECT_FALSE(SO_MOUSE_PRESS_EVENT(&release1, ANY));
  EXPECT_TRUE(SO_MOUSE_PRESS_EVENT(&wheelUp, BUTTON4));
  EXPECT_FALSE(SO_MOUSE_PRESS_EVENT(&wheelUp, BUTTON5));
  // Another kind of button is no mouse button, whatever its state.
  EXPECT_FALSE(SO_MOUSE_PRESS_EVENT(&keyPress, ANY));
  // A null event is answered with false, so callers may pass an event pointer without checking it
  // first.
  EXPECT_FALSE(SoMouseButtonEvent::isButtonPressEvent(nullptr, SoMouseButtonEvent::ANY));

  EXPECT_TRUE(SO_KEY_PRESS_EVENT(&keyPress, A));
  EXPECT_TRUE(SO_KEY_PRESS_EVENT(&keyPress, ANY));
  EXPECT_FALSE(SO_KEY_PRESS_EVENT(&keyPress, B));
  EXPECT_FALSE(SO_KEY_RELEASE_EVENT(&keyPress, A));
  const SoKeyboardEvent keyRelease = keyEvent(SoKeyboardEvent::A, SoButtonEvent::UP);
  EXPECT_TRUE(SO_KEY_RELEASE_EVENT(&keyRelease, A));
  // The check holds in the other direction too: a mouse press does not count as a key press, even
  // with ANY.
  EXPECT_FALSE(SO_KEY_PRESS_EVENT(&press1, ANY));
}

TEST(KeyboardEvent, KeyCodesAreThoseHostsAndFilesUse)
{
  struct Case {
    SoKeyboardEvent::Key key;
    int code;
  };
  // Printable keys use their ASCII codes, with letters in lower case, so A is 97 and not 65. The
  // shift, control, alt and editing keys use the X11 key symbol numbers. The codes are spelled out
  // here so that renumbering the enum fails the test.
  const Case cases[] = {
      {SoKeyboardEvent::ANY, 0},
      {SoKeyboardEvent::UNDEFINED, 1},
      {SoKeyboardEvent::LEFT_SHIFT, 65505},
      {SoKeyboardEvent::RIGHT_SHIFT, 65506},
      {SoKeyboardEvent::LEFT_CONTROL, 65507},
      {SoKeyboardEvent::RIGHT_CONTROL, 65508},
      {SoKeyboardEvent::CAPS_LOCK, 65509},
      {SoKeyboardEvent::LEFT_ALT, 65513},
      {SoKeyboardEvent::RIGHT_ALT, 65514},
      {SoKeyboardEvent::A, 97},
      {SoKeyboardEvent::V, 118},
      {SoKeyboardEvent::Z, 122},
      {SoKeyboardEvent::NUMBER_0, 48},
      {SoKeyboardEvent::NUMBER_9, 57},
      {SoKeyboardEvent::MINUS, 45},
      {SoKeyboardEvent::EQUAL, 61},
      {SoKeyboardEvent::SPACE, 32},
      {SoKeyboardEvent::BACKSPACE, 65288},
      {SoKeyboardEvent::TAB, 65289},
      {SoKeyboardEvent::RETURN, 65293},
      {SoKeyboardEvent::BRACKETLEFT, 91},
      {SoKeyboardEvent::BRACKETRIGHT, 93},
      {SoKeyboardEvent::SEMICOLON, 59},
      {SoKeyboardEvent::APOSTROPHE, 39},
      {SoKeyboardEvent::COMMA, 44},
      {SoKeyboardEvent::PERIOD, 46},
      {SoKeyboardEvent::SLASH, 47},
      {SoKeyboardEvent::BACKSLASH, 92},
      {SoKeyboardEvent::GRAVE, 96},
  };
  for (const Case & c : cases) EXPECT_EQ(static_cast<int>(c.key), c.code);
  // The letters and digits run without gaps.
  EXPECT_EQ(SoKeyboardEvent::Z - SoKeyboardEvent::A, 25);
  // With 0 at 48 and 9 at 57, a digit key can be computed as NUMBER_0 plus the digit, just as a
  // letter can be from A.
  EXPECT_EQ(SoKeyboardEvent::NUMBER_9 - SoKeyboardEvent::NUMBER_0, 9);
  // The other keys lie above 65000, each with a code of its own.
  const SoKeyboardEvent::Key others[] = {
      SoKeyboardEvent::ESCAPE,     SoKeyboardEvent::DELETE,      SoKeyboardEvent::LEFT_ARROW,
      SoKeyboardEvent::UP_ARROW,   SoKeyboardEvent::RIGHT_ARROW, SoKeyboardEvent::DOWN_ARROW,
      SoKeyboardEvent::HOME,       SoKeyboardEvent::END,         SoKeyboardEvent::PAGE_UP,
      SoKeyboardEvent::PAGE_DOWN,  SoKeyboardEvent::F1,          SoKeyboardEvent::F12,
      SoKeyboardEvent::PAD_0,      SoKeyboardEvent::PAD_9,       SoKeyboardEvent::PAD_ENTER,
      SoKeyboardEvent::PAD_ADD,    SoKeyboardEvent::INSERT,      SoKeyboardEvent::NUM_LOCK,
  };
  for (size_t i = 0; i < sizeof(others) / sizeof(others[0]); ++i) {
    EXPECT_GT(others[i], 65000);
    // Comparing with the earlier entries only tests each pair once and never compares a key with
    // itself.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(others[i], others[j]);
  }
}

TEST(KeyboardEvent, GivesThePrintableCharacterWithAndWithoutShift)
{
  struct Case {
    SoKeyboardEvent::Key key;
    char plain;
    char shifted;
  };
  // The shifted characters follow the US keyboard layout, for example 2 with '@' and 6 with '^'.
  // Keys that type nothing give '\0', so a caller has to test for it before using the character.
  const Case cases[] = {
      {SoKeyboardEvent::A, 'a', 'A'},
      {SoKeyboardEvent::Q, 'q', 'Q'},
      {SoKeyboardEvent::Z, 'z', 'Z'},
      {SoKeyboardEvent::NUMBER_0, '0', ')'},
      {SoKeyboardEvent::NUMBER_1, '1', '!'},
      {SoKeyboardEvent::NUMBER_2, '2', '@'},
      {SoKeyboardEvent::NUMBER_6, '6', '^'},
      {SoKeyboardEvent::NUMBER_9, '9', '('},
      {SoKeyboardEvent::MINUS, '-', '_'},
      {SoKeyboardEvent::EQUAL, '=', '+'},
      {SoKeyboardEvent::BRACKETLEFT, '[', '{'},
      {SoKeyboardEvent::BRACKETRIGHT, ']', '}'},
      {SoKeyboardEvent::BACKSLASH, '\\', '|'},
      {SoKeyboardEvent::SEMICOLON, ';', ':'},
      {SoKeyboardEvent::APOSTROPHE, '\'', '"'},
      {SoKeyboardEvent::COMMA, ',', '<'},
      {SoKeyboardEvent::PERIOD, '.', '>'},
      {SoKeyboardEvent::SLASH, '/', '?'},
      {SoKeyboardEvent::GRAVE, '`', '~'},
      {SoKeyboardEvent::SPACE, ' ', ' '},
      // The keypad types the same either way.
      {SoKeyboardEvent::PAD_7, '7', '7'},
      {SoKeyboardEvent::PAD_MULTIPLY, '*', '*'},
      {SoKeyboardEvent::PAD_PERIOD, '.', '.'},
      // Keys that type nothing.
      {SoKeyboardEvent::LEFT_SHIFT, '\0', '\0'},
      {SoKeyboardEvent::RETURN, '\0', '\0'},
      {SoKeyboardEvent::TAB, '\0', '\0'},
      {SoKeyboardEvent::F5, '\0', '\0'},
      {SoKeyboardEvent::LEFT_ARROW, '\0', '\0'},
      {SoKeyboardEvent::ANY, '\0', '\0'},
  };
  for (const Case & c : cases) {
    // Labels a failure with the key's code, such as 97 for A.
    SCOPED_TRACE(static_cast<int>(c.key));
    // The third argument is the shift state. Letter case comes from that flag alone, since the key
    // code is the same for 'a' and 'A'.
    EXPECT_EQ(keyEvent(c.key, SoButtonEvent::DOWN, FALSE).getPrintableCharacter(), c.plain);
    EXPECT_EQ(keyEvent(c.key, SoButtonEvent::DOWN, TRUE).getPrintableCharacter(), c.shifted);
  }
}

} // namespace
