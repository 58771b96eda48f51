#ifndef VEXA_SOTEXTUREQUALITYELEMENT_H
#define VEXA_SOTEXTUREQUALITYELEMENT_H

#include <Inventor/elements/SoFloatElement.h>

// How well textures are sampled, from 0 to 1: 0 switches texturing off;
// images bound while it is at most 0.1 sample the nearest texel, at most
// 0.5 interpolate linearly, above that use mipmaps.
class VEXA_DLL_API SoTextureQualityElement : public SoFloatElement {
  typedef SoFloatElement inherited;
  SO_ELEMENT_HEADER(SoTextureQualityElement);

public:
  static void initClass();

  void init(SoState * state) override;

  static void set(SoState * state, SoNode * node, const float quality);
  static void set(SoState * state, const float quality);
  static float get(SoState * state);
  static float getDefault() { return 0.5f; }
};

#endif
