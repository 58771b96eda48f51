#ifndef VEXA_SOTRANSPARENCYTYPEELEMENT_H
#define VEXA_SOTRANSPARENCYTYPEELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How transparent shapes are drawn. A state starts at BLEND; the GL render
// action sets its own type with set(state, type) when it begins, and
// transparency type nodes change it for what follows them.
class VEXA_DLL_API SoTransparencyTypeElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoTransparencyTypeElement);

public:
  enum TransparencyType {
    SCREEN_DOOR = 0,
    ADD = 1,
    DELAYED_ADD = 2,
    SORTED_OBJECT_ADD = 3,
    BLEND = 4,
    DELAYED_BLEND = 5,
    SORTED_OBJECT_BLEND = 6,
    // The render action's further types, which it hands on to the element.
    SORTED_OBJECT_SORTED_TRIANGLE_ADD = 7,
    SORTED_OBJECT_SORTED_TRIANGLE_BLEND = 8,
    NONE = 9,
    SORTED_LAYERS_BLEND = 10
  };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const TransparencyType type);
  static void set(SoState * state, const TransparencyType type);
  static TransparencyType get(SoState * state);
  static TransparencyType getDefault() { return BLEND; }
};

#endif
