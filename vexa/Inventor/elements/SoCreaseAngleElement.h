#ifndef VEXA_SOCREASEANGLEELEMENT_H
#define VEXA_SOCREASEANGLEELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// The angle in radians below which shapes that compute normals smooth across an edge.
class VEXA_DLL_API SoCreaseAngleElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoCreaseAngleElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float value);
  static void set(SoState * state, const float value);
  static float get(SoState * state);
  static float getDefault() { return 0.0f; }
};

#endif
