#ifndef VEXA_SOLINEWIDTHELEMENT_H
#define VEXA_SOLINEWIDTHELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// The width of lines in pixels; 0 keeps GL's default width. This class holds the value only; the
// GL variant sets it in GL.
class VEXA_DLL_API SoLineWidthElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoLineWidthElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float value);
  static void set(SoState * state, const float value);
  static float get(SoState * state);
  static float getDefault() { return 0.0f; }
};

#endif
