#ifndef VEXA_SOPOINTSIZEELEMENT_H
#define VEXA_SOPOINTSIZEELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// The size of points in pixels; 0 keeps GL's default size. This class holds the value only; the GL
// variant sets it in GL.
class VEXA_DLL_API SoPointSizeElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoPointSizeElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float value);
  static void set(SoState * state, const float value);
  static float get(SoState * state);
  static float getDefault() { return 0.0f; }
};

#endif
