/*
 * Gives a four-float vector the meaning of a colour, with alpha in the fourth component. Values
 * pass through the constructors without clamping here; limits are applied when the colour is
 * packed.
 */
#ifndef VEXA_SBCOLOR4F_H
#define VEXA_SBCOLOR4F_H

#include <Inventor/SbColor.h>
#include <Inventor/SbVec4f.h>

// An RGBA colour with channels in 0..1; alpha is the opacity. Packed colours
// are 0xRRGGBBAA. Starts as opaque black.
class VEXA_DLL_API SbColor4f : public SbVec4f {
public:
  SbColor4f() : SbVec4f(0.0f, 0.0f, 0.0f, 1.0f) {}
  SbColor4f(const SbVec4f & v) : SbVec4f(v) {}
  SbColor4f(const SbColor & rgb, float alpha) : SbVec4f(rgb[0], rgb[1], rgb[2], alpha) {}
  SbColor4f(const float rgba[4]) : SbVec4f(rgba) {}
  SbColor4f(float r, float g, float b, float a = 1.0f) : SbVec4f(r, g, b, a) {}

  SbColor4f & setRGB(const SbColor & rgb);
  SbColor getRGB() const { return SbColor(vec[0], vec[1], vec[2]); }
  float getAlpha() const { return vec[3]; }

  SbColor4f & setPackedValue(uint32_t rgba);
  uint32_t getPackedValue() const;

  // Redeclared so that the result is an SbColor4f, which lets the friend operators scale a
  // temporary copy and return it as a colour.
  SbColor4f & operator*=(float d)
  {
    SbVec4f::operator*=(d);
    return *this;
  }
  friend SbColor4f operator*(const SbColor4f & c, float d) { return SbColor4f(c) *= d; }
  friend SbColor4f operator*(float d, const SbColor4f & c) { return SbColor4f(c) *= d; }
};

#endif
