#ifndef VEXA_SBCOLOR_H
#define VEXA_SBCOLOR_H

#include <Inventor/SbVec3f.h>

// An RGB colour with channels in 0..1. Packed colours are 0xRRGGBBAA, where
// AA is the opacity (1 - transparency).
class VEXA_DLL_API SbColor : public SbVec3f {
public:
  SbColor() = default;
  SbColor(const SbVec3f & v) : SbVec3f(v) {}
  SbColor(const float rgb[3]) : SbVec3f(rgb) {}
  SbColor(float r, float g, float b) : SbVec3f(r, g, b) {}

  // Hue, saturation and value in 0..1; the hue wraps around, the others are clamped.
  SbColor & setHSVValue(float h, float s, float v);
  SbColor & setHSVValue(const float hsv[3]) { return setHSVValue(hsv[0], hsv[1], hsv[2]); }
  // A grey has hue 0; black has saturation 0.
  void getHSVValue(float & h, float & s, float & v) const;
  void getHSVValue(float hsv[3]) const { getHSVValue(hsv[0], hsv[1], hsv[2]); }

  SbColor & setPackedValue(uint32_t rgba, float & transparency);
  uint32_t getPackedValue(float transparency = 0.0f) const;

  // 0xRRGGBBAA from channels in 0..1, each rounded to a byte and clamped (NaN as 0).
  static uint32_t packRGBA(float r, float g, float b, float alpha);
};

#endif
