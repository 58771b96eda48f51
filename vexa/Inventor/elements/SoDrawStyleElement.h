#ifndef VEXA_SODRAWSTYLEELEMENT_H
#define VEXA_SODRAWSTYLEELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How shapes are drawn. This class holds the value only; the GL variant
// sets the polygon mode.
class VEXA_DLL_API SoDrawStyleElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoDrawStyleElement);

public:
  enum Style { FILLED = 0, LINES = 1, POINTS = 2, INVISIBLE = 3 };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const Style style);
  static void set(SoState * state, const Style style);
  static Style get(SoState * state);
  static Style getDefault() { return FILLED; }
};

#endif
