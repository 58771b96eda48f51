#ifndef LORVEX_TESTS_ELEMENTTESTSUPPORT_H
#define LORVEX_TESTS_ELEMENTTESTSUPPORT_H

#include <Inventor/SoTypeList.h>
#include <Inventor/elements/SoInt32Element.h>

#include <vector>

// An integer element that records the pushes and pops it hears, for the
// element and state tests ("RecordingElement").
class RecordingElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(RecordingElement);

public:
  struct Event {
    const RecordingElement * element;
    bool isPush;
    // For a pop: the element popped.
    const SoElement * previousTop;
  };

  static void initClass();

  void init(SoState * state) override;
  void push(SoState * state) override;
  void pop(SoState * state, const SoElement * prevTopElement) override;

  static void set(SoState * state, int32_t value);
  static int32_t get(SoState * state);

  static std::vector<Event> events;
};

// A variant of RecordingElement, as GL variants are of their elements
// ("RecordingVariantElement"); it shares the stack index.
class RecordingVariantElement : public RecordingElement {
  typedef RecordingElement inherited;
  SO_ELEMENT_HEADER(RecordingVariantElement);

public:
  static void initClass();
};

// The enabled-element list of a state that enables the given element
// classes: enabledList<SoSwitchElement, RecordingElement>().
template <class... Elements>
SoTypeList
enabledList()
{
  SoTypeList list;
  for (int i = 0; i < SoElement::getNumStackIndices(); ++i) list.append(SoType::badType());
  ((list[Elements::getClassStackIndex()] = Elements::getClassTypeId()), ...);
  return list;
}

#endif
