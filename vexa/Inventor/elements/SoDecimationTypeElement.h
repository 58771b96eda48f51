#ifndef VEXA_SODECIMATIONTYPEELEMENT_H
#define VEXA_SODECIMATIONTYPEELEMENT_H

#include <Inventor/elements/SoInt32Element.h>

// How shapes choose their level of detail: by themselves, always the most
// or the least detailed, or by the decimation percentage.
class VEXA_DLL_API SoDecimationTypeElement : public SoInt32Element {
  typedef SoInt32Element inherited;
  SO_ELEMENT_HEADER(SoDecimationTypeElement);

public:
  enum Type { AUTOMATIC = 0, HIGHEST = 1, LOWEST = 2, PERCENTAGE = 3 };

  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const Type type);
  static void set(SoState * state, const Type type);
  static Type get(SoState * state);
  static Type getDefault() { return AUTOMATIC; }
};

#endif
