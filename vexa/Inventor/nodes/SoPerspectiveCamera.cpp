/*
 * Builds a frustum from heightAngle and the aspect ratio, and fits a bounding box by moving the
 * camera while the angle stays as it is. Both paths read the angle through usableHeightAngle, so a
 * bad field value yields a usable frustum without being changed in the field.
 */
#include <Inventor/nodes/SoPerspectiveCamera.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/errors/SoDebugError.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
// The narrowest and widest angles that still make a frustum.
constexpr float kMinimumAngle = 1e-4f;
// The limit stays short of pi because the tangent of half the angle grows without bound there.
constexpr float kMaximumAngle = kPi - 1e-4f;

} // namespace

SO_NODE_SOURCE(SoPerspectiveCamera)

void
SoPerspectiveCamera::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoPerspectiveCamera, SoCamera, "Camera");
}

SoPerspectiveCamera::SoPerspectiveCamera()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoPerspectiveCamera);
  SO_NODE_ADD_FIELD(heightAngle, (kPi / 4.0f));
}

SoPerspectiveCamera::~SoPerspectiveCamera() = default;

float
SoPerspectiveCamera::usableHeightAngle(const char * source) const
{
  const float angle = heightAngle.getValue();
  // NaN fails both comparisons and falls through to the next line, where it needs its own case
  // because clamp would hand it back unchanged.
  if (angle >= kMinimumAngle && angle <= kMaximumAngle) return angle;
  const float usable = std::isnan(angle) ? kPi / 4.0f : std::clamp(angle, kMinimumAngle, kMaximumAngle);
  SoDebugError::postWarning(source, "height angle %g does not lie between 0 and pi; %g is used", angle, usable);
  return usable;
}

SbViewVolume
SoPerspectiveCamera::getViewVolume(const float useAspectRatio) const
{
  const char * source = "SoPerspectiveCamera::getViewVolume";
  const float aspect = chooseAspectRatio(useAspectRatio, source);
  float nearval, farval;
  getDepths(nearval, farval, source);
  // The extents are measured on the near plane, so they scale with its distance. An angle of pi/2
  // with the near plane at 1 gives a half height of 1, and aspect 2 then gives a half width of 2.
  const float halfHeight = nearval * std::tan(0.5f * usableHeightAngle(source));
  const float halfWidth = halfHeight * aspect;
  return makeViewVolume(SbViewVolume::PERSPECTIVE, -halfWidth, halfWidth, -halfHeight, halfHeight, nearval, farval);
}

void
SoPerspectiveCamera::viewBoundingBox(const SbBox3f & box, const float aspect, const float slack)
{
  const float radius = boundingRadius(box);
  float halfAngle = 0.5f * usableHeightAngle("SoPerspectiveCamera::viewAll");
  // A view narrower than high must fit the sphere into its width.
  if (aspect < 1.0f) halfAngle = std::atan(std::tan(halfAngle) * aspect);
  // The sine is used because the edges of the view must touch the sphere, not pass through the
  // ends of its diameter. For radius 1, slack 1 and a half angle of 30 degrees the distance is 2;
  // the tangent would give about 1.73 and cut the sphere's sides.
  placeAround(box.getCenter(), radius, slack * radius / std::sin(halfAngle));
}

void
SoPerspectiveCamera::scaleHeight(const float scaleFactor)
{
  heightAngle.setValue(heightAngle.getValue() * scaleFactor);
}
