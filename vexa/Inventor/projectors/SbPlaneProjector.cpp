/*
 * Intersects the pick line with the stored plane or, when oriented to the eye, with a turned one
 * rebuilt for each projection, and leaves the last point alone on a miss.
 */
#include <Inventor/projectors/SbPlaneProjector.h>

SbPlaneProjector::SbPlaneProjector(const SbBool orient)
    : plane(SbVec3f(0.0f, 0.0f, 1.0f), 0.0f), orientToEye(orient)
{
}

SbPlaneProjector::SbPlaneProjector(const SbPlane & p, const SbBool orient) : plane(p), orientToEye(orient) {}

SbProjector *
SbPlaneProjector::copy() const
{
  return new SbPlaneProjector(*this);
}

SbPlane
SbPlaneProjector::workingPlane() const
{
  if (!orientToEye) return plane;
  // The pivot: normal (0, 0, 1) at distance 5 gives (0, 0, 5).
  const SbVec3f point = plane.getNormal() * plane.getDistanceFromOrigin();
  return SbPlane(getEyeDirection(point), point);
}

SbVec3f
SbPlaneProjector::project(const SbVec2f & point)
{
  SbVec3f hit;
  if (workingPlane().intersect(getWorkingLine(point), hit)) lastPoint = hit;
  return lastPoint;
}
