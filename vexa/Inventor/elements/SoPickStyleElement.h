/*
 * Declares a typed front for an integer element, so that callers exchange Style values rather than
 * plain numbers.
 */
#ifndef VEXA_SOPICKSTYLEELEMENT_H
#define VEXA_SOPICKSTYLEELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How shapes take part in picking.
class VEXA_DLL_API SoPickStyleElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoPickStyleElement);

public:
  enum Style { SHAPE = 0, BOUNDING_BOX = 1, UNPICKABLE = 2 };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const Style style);
  static void set(SoState * state, const Style style);
  static Style get(SoState * state);
  // Serves both as init's starting value and as get's answer when the element is not enabled.
  static Style getDefault() { return SHAPE; }
};

#endif
