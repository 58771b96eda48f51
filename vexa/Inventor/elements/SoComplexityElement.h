/*
 * Declares a float element used through static functions, so callers pass a state instead of
 * holding an element.
 */
#ifndef VEXA_SOCOMPLEXITYELEMENT_H
#define VEXA_SOCOMPLEXITYELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// How finely shapes are tessellated, from 0 to 1.
class VEXA_DLL_API SoComplexityElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoComplexityElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float complexity);
  static void set(SoState * state, const float complexity);
  static float get(SoState * state);
  // Halfway through the range; init() stores it as the starting value.
  static float getDefault() { return 0.5f; }
};

#endif
