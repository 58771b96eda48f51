/*
 * Declares an enum-valued element over an integer base, with typed functions so that callers deal
 * in Type, not in raw numbers.
 */
#ifndef VEXA_SOCOMPLEXITYTYPEELEMENT_H
#define VEXA_SOCOMPLEXITYTYPEELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How the complexity value is measured.
class VEXA_DLL_API SoComplexityTypeElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoComplexityTypeElement);

public:
  // These numbers are what set() puts into the state, OBJECT_SPACE being stored as 0.
  enum Type { OBJECT_SPACE = 0, SCREEN_SPACE = 1, BOUNDING_BOX = 2 };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const Type type);
  static void set(SoState * state, const Type type);
  static Type get(SoState * state);
  static Type getDefault() { return OBJECT_SPACE; }
};

#endif
