#ifndef VEXA_SOFONTSIZEELEMENT_H
#define VEXA_SOFONTSIZEELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// The size of text: pixels for 2D text, object-space units for 3D text.
class VEXA_DLL_API SoFontSizeElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoFontSizeElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float size);
  static void set(SoState * state, const float size);
  static float get(SoState * state);
  static float getDefault() { return 10.0f; }
};

#endif
