#include <Inventor/events/SoKeyboardEvent.h>

#include <cstring>

SO_EVENT_SOURCE(SoKeyboardEvent)

namespace {

// The US layout: each character of the main keys beside the one that
// shift makes of it.
const char PLAIN[] = "`1234567890-=[]\\;',./";
const char SHIFTED[] = "~!@#$%^&*()_+{}|:\"<>?";

char
shifted(const char c)
{
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  const char * at = std::strchr(PLAIN, c);
  return at ? SHIFTED[at - PLAIN] : c;
}

// What a keypad key types, whatever shift says (num lock is not tracked).
char
keypadCharacter(const SoKeyboardEvent::Key key)
{
  if (key >= SoKeyboardEvent::PAD_0 && key <= SoKeyboardEvent::PAD_9)
    return static_cast<char>('0' + (key - SoKeyboardEvent::PAD_0));
  switch (key) {
  case SoKeyboardEvent::PAD_ADD: return '+';
  case SoKeyboardEvent::PAD_SUBTRACT: return '-';
  case SoKeyboardEvent::PAD_MULTIPLY: return '*';
  case SoKeyboardEvent::PAD_DIVIDE: return '/';
  case SoKeyboardEvent::PAD_PERIOD: return '.';
  case SoKeyboardEvent::PAD_SPACE: return ' ';
  default: return '\0';
  }
}

} // namespace

void
SoKeyboardEvent::initClass()
{
  SO_EVENT_INTERNAL_INIT_CLASS(SoKeyboardEvent, SoButtonEvent);
}

SoKeyboardEvent::SoKeyboardEvent() = default;

SoKeyboardEvent::~SoKeyboardEvent() = default;

char
SoKeyboardEvent::getPrintableCharacter() const
{
  // The main keys' codes are the characters they type unshifted.
  if (key == SPACE) return ' ';
  if (key > SPACE && key < 0x7f) {
    const char c = static_cast<char>(key);
    return wasShiftDown() ? shifted(c) : c;
  }
  return keypadCharacter(key);
}

SbBool
SoKeyboardEvent::matches(const SoEvent * e, const Key whichKey, const State state)
{
  if (!e || !e->isOfType(getClassTypeId())) return FALSE;
  const SoKeyboardEvent * event = static_cast<const SoKeyboardEvent *>(e);
  if (event->getState() != state) return FALSE;
  return whichKey == ANY || event->getKey() == whichKey;
}

SbBool
SoKeyboardEvent::isKeyPressEvent(const SoEvent * e, const Key whichKey)
{
  return matches(e, whichKey, DOWN);
}

SbBool
SoKeyboardEvent::isKeyReleaseEvent(const SoEvent * e, const Key whichKey)
{
  return matches(e, whichKey, UP);
}
