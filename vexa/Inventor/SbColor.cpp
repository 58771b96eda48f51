/*
 * Converts colours between float RGB, HSV and packed bytes. Packing clamps each channel on the way
 * out, while unpacking divides each byte by 255.
 */
#include <Inventor/SbColor.h>

#include <algorithm>
#include <cmath>

namespace {

float
clampUnit(float value)
{
  // The negated test also sends NaN to 0.
  if (!(value > 0.0f)) return 0.0f;
  return value < 1.0f ? value : 1.0f;
}

uint32_t
channelToByte(float value)
{
  // Adding 0.5 before truncation rounds to nearest: 0.5 becomes 128 and 1 becomes 255.
  return static_cast<uint32_t>(clampUnit(value) * 255.0f + 0.5f);
}

} // namespace

uint32_t
SbColor::packRGBA(float r, float g, float b, float alpha)
{
  return (channelToByte(r) << 24) | (channelToByte(g) << 16) | (channelToByte(b) << 8) | channelToByte(alpha);
}

SbColor &
SbColor::setHSVValue(float h, float s, float v)
{
  s = clampUnit(s);
  v = clampUnit(v);
  // Subtracting the floor wraps both ways, so 1.25 becomes 0.25 and -0.25 becomes 0.75.
  h = std::isfinite(h) ? h - std::floor(h) : 0.0f;

  const float sector = h * 6.0f;
  // A tiny negative hue can round to exactly 1 after wrapping, giving sector 6; the cap keeps it
  // in the last sector, where f = 1 yields red. Hue 0.25 with full s and v gives i = 1, f = 0.5
  // and the colour (0.5, 1, 0).
  const int i = std::min(static_cast<int>(sector), 5);
  const float f = sector - static_cast<float>(i);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (i) {
  case 0: setValue(v, t, p); break;
  case 1: setValue(q, v, p); break;
  case 2: setValue(p, v, t); break;
  case 3: setValue(p, q, v); break;
  case 4: setValue(t, p, v); break;
  default: setValue(v, p, q); break;
  }
  return *this;
}

void
SbColor::getHSVValue(float & h, float & s, float & v) const
{
  const float r = vec[0], g = vec[1], b = vec[2];
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  if (!(delta > 0.0f)) {
    h = 0.0f;
    return;
  }
  float sector;
  if (max == r) sector = (g - b) / delta;
  else if (max == g) sector = 2.0f + (b - r) / delta;
  else sector = 4.0f + (r - g) / delta;
  h = sector / 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5, which wraps to about
  // 0.917.
  if (h < 0.0f) h += 1.0f;
}

SbColor &
SbColor::setPackedValue(uint32_t rgba, float & transparency)
{
  setValue(static_cast<float>((rgba >> 24) & 0xffu) / 255.0f, static_cast<float>((rgba >> 16) & 0xffu) / 255.0f,
           static_cast<float>((rgba >> 8) & 0xffu) / 255.0f);
  transparency = 1.0f - static_cast<float>(rgba & 0xffu) / 255.0f;
  return *this;
}

uint32_t
SbColor::getPackedValue(float transparency) const
{
  return packRGBA(vec[0], vec[1], vec[2], 1.0f - transparency);
}
