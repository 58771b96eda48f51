/*
 * Gives SoFloatElement's storage, push and matching a stack index and a default of their own for
 * the focal distance.
 */
#ifndef VEXA_SOFOCALDISTANCEELEMENT_H
#define VEXA_SOFOCALDISTANCEELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// The distance from the camera to the point it looks at.
class VEXA_DLL_API SoFocalDistanceElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoFocalDistanceElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float distance);
  static void set(SoState * state, const float distance);
  static float get(SoState * state);
  // init() and get() share this value, so both fall back to 5.
  static float getDefault() { return 5.0f; }
};

#endif
