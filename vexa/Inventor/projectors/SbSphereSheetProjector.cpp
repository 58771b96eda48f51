/*
 * Turns a pick line into a point on the sphere or on the sheet around it, chosen by how far from
 * the centre the line crosses the plane facing the front. A line that misses that plane leaves the
 * last point unchanged.
 */
#include <Inventor/projectors/SbSphereSheetProjector.h>

#include <Inventor/SbPlane.h>

#include <cmath>

SbSphereSheetProjector::SbSphereSheetProjector(const SbBool orient) : SbSphereProjector(orient) {}

SbSphereSheetProjector::SbSphereSheetProjector(const SbSphere & sph, const SbBool orient)
    : SbSphereProjector(sph, orient)
{
}

SbProjector *
SbSphereSheetProjector::copy() const
{
  return new SbSphereSheetProjector(*this);
}

SbVec3f
SbSphereSheetProjector::project(const SbVec2f & point)
{
  const SbLine line = getWorkingLine(point);
  const SbVec3f front = getFrontDirection();
  const SbVec3f & centre = sphere.getCenter();
  const float r = sphere.getRadius();
  SbVec3f h;
  if (!SbPlane(front, centre).intersect(line, h)) return lastPoint;
  const float d = (h - centre).length();
  SbVec3f onSphere;
  if (d < r / float(M_SQRT2) && intersectSphere(line, onSphere)) {
    lastPoint = onSphere;
  } else if (d > 0.0f) {
    // With r = 2 and d = 2 the lift is 4 / 4 = 1; at d = 4 it is 0.5, so the sheet flattens
    // outwards. The d > 0 test above keeps this from dividing by zero.
    lastPoint = h + front * (r * r / (2.0f * d));
  }
  return lastPoint;
}
