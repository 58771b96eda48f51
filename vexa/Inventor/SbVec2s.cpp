/*
 * Short arithmetic runs in double and goes through one saturating conversion before setValue()
 * stores it, so results clamp at the range ends instead of wrapping.
 */
#include <Inventor/SbVec2s.h>

#include <Inventor/errors/SoDebugError.h>

#include <climits>
#include <cmath>

namespace {

short
saturatedShort(double value)
{
  // The negated test lets NaN in too, which becomes 0. Both limits are settled before the cast,
  // which therefore always fits: 32767.4 gives 32767, and -2.5 rounds away from zero to -3.
  if (!(value > SHRT_MIN)) return std::isnan(value) ? 0 : SHRT_MIN;
  if (value >= SHRT_MAX) return SHRT_MAX;
  return static_cast<short>(std::lround(value));
}

} // namespace

void
SbVec2s::negate()
{
  setValue(saturatedShort(-static_cast<double>(vec[0])), saturatedShort(-static_cast<double>(vec[1])));
}

SbVec2s &
SbVec2s::operator*=(double d)
{
  return setValue(saturatedShort(vec[0] * d), saturatedShort(vec[1] * d));
}

SbVec2s &
SbVec2s::operator/=(double d)
{
  if (d == 0.0) {
    SoDebugError::post("SbVec2s::operator/=", "division by zero; the vector is left unchanged");
    return *this;
  }
  return setValue(saturatedShort(vec[0] / d), saturatedShort(vec[1] / d));
}

SbVec2s &
SbVec2s::operator+=(const SbVec2s & v)
{
  return setValue(saturatedShort(double(vec[0]) + v.vec[0]), saturatedShort(double(vec[1]) + v.vec[1]));
}

SbVec2s &
SbVec2s::operator-=(const SbVec2s & v)
{
  return setValue(saturatedShort(double(vec[0]) - v.vec[0]), saturatedShort(double(vec[1]) - v.vec[1]));
}
