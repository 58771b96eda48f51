/*
 * Replaces the RGB part without touching alpha, and shares the byte conversion of SbColor for
 * packed values.
 */
#include <Inventor/SbColor4f.h>

SbColor4f &
SbColor4f::setRGB(const SbColor & rgb)
{
  setValue(rgb[0], rgb[1], rgb[2], vec[3]);
  return *this;
}

SbColor4f &
SbColor4f::setPackedValue(uint32_t rgba)
{
  float transparency = 0.0f;
  const SbColor rgb = SbColor().setPackedValue(rgba, transparency);
  // Alpha comes straight from the low byte, avoiding the rounding of subtracting transparency from
  // 1.
  setValue(rgb[0], rgb[1], rgb[2], static_cast<float>(rgba & 0xffu) / 255.0f);
  return *this;
}

uint32_t
SbColor4f::getPackedValue() const
{
  return SbColor::packRGBA(vec[0], vec[1], vec[2], vec[3]);
}
