#ifndef VEXA_SODECIMATIONPERCENTAGEELEMENT_H
#define VEXA_SODECIMATIONPERCENTAGEELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// The share of full detail, from 0 to 1, that shapes keep when the
// decimation type is PERCENTAGE.
class VEXA_DLL_API SoDecimationPercentageElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoDecimationPercentageElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float percentage);
  static void set(SoState * state, const float percentage);
  static float get(SoState * state);
  static float getDefault() { return 1.0f; }
};

#endif
