/*
 * Translates a spot light's fields into GL's units and ranges, then sends them through the helpers
 * inherited from the light base class. Values outside the accepted range are replaced by the
 * nearest limit with a warning, and the fields themselves keep what was set.
 */
#include <Inventor/nodes/SoSpotLight.h>

#include <Inventor/errors/SoDebugError.h>

#include <algorithm>
#include <cmath>

SO_NODE_SOURCE(SoSpotLight)

namespace {

// GL's spot exponent runs from 0 to 128; dropOffRate from 0 to 1.
constexpr float kMaxSpotExponent = 128.0f;
// GL takes cones up to a half-angle of 90 degrees (and 180 for no cone).
constexpr float kMaxCutOffDegrees = 90.0f;

float
clampedWithWarning(const float value, const float low, const float high, const char * what)
{
  // NaN fails both comparisons, so it falls through and is replaced by the lower limit.
  if (value >= low && value <= high) return value;
  const float clamped = std::isnan(value) ? low : std::min(std::max(value, low), high);
  SoDebugError::postWarning("SoSpotLight::GLRender", "%s %g lies outside [%g, %g]; %g is used", what, value, low,
                            high, clamped);
  return clamped;
}

} // namespace

void
SoSpotLight::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoSpotLight, SoLight, "Light");
}

SoSpotLight::SoSpotLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoSpotLight);
  SO_NODE_ADD_FIELD(location, (0.0f, 0.0f, 1.0f));
  SO_NODE_ADD_FIELD(direction, (0.0f, 0.0f, -1.0f));
  SO_NODE_ADD_FIELD(dropOffRate, (0.0f));
  SO_NODE_ADD_FIELD(cutOffAngle, (float(M_PI) / 4.0f));
}

SoSpotLight::~SoSpotLight() = default;

void
SoSpotLight::sendPlacement(SoState * state, const int lightId)
{
  const float dropOff = clampedWithWarning(dropOffRate.getValue(), 0.0f, 1.0f, "dropOffRate");
  // The field is in radians and GL wants degrees: the default of pi / 4 becomes 45, while 2
  // radians, about 114.6 degrees, is cut to 90.
  const float cutOffDegrees = cutOffAngle.getValue() * float(180.0 / M_PI);
  const float cutOff = clampedWithWarning(cutOffDegrees, 0.0f, kMaxCutOffDegrees, "cutOffAngle (degrees)");
  sendPosition(lightId, location.getValue(), 1.0f);
  // A drop-off of 0.5 becomes an exponent of 64.
  sendSpot(lightId, direction.getValue(), dropOff * kMaxSpotExponent, cutOff);
  sendAttenuation(state, lightId, TRUE);
}
