/*
 * Projects pick lines onto the cylinder's section or, off it, onto the tolerance plane, without
 * pulling plane points back to the edge. The rotation between two points is then the difference of
 * their unbounded angles. With the eye along the axis there are no edges, so both steps fall back
 * to the plane across the axis and the base class's shorter turn.
 */
#include <Inventor/projectors/SbCylinderPlaneProjector.h>

#include <cmath>

SbCylinderPlaneProjector::SbCylinderPlaneProjector(const float edgeTol, const SbBool orient)
    : SbCylinderSectionProjector(edgeTol, orient)
{
}

SbCylinderPlaneProjector::SbCylinderPlaneProjector(const SbCylinder & cyl, const float edgeTol, const SbBool orient)
    : SbCylinderSectionProjector(cyl, edgeTol, orient)
{
}

SbProjector *
SbCylinderPlaneProjector::copy() const
{
  return new SbCylinderPlaneProjector(*this);
}

SbVec3f
SbCylinderPlaneProjector::project(const SbVec2f & point)
{
  const SbLine line = getWorkingLine(point);
  const Frame frame = getFrame();
  SbVec3f hit;
  SbBool onPlane;
  const SbBool found =
      frame.alongAxis ? intersectAcrossAxis(frame, line, hit) : projectToSectionOrPlane(frame, line, hit, onPlane);
  if (found) lastPoint = hit;
  return lastPoint;
}

float
SbCylinderPlaneProjector::unboundedAngle(const Frame & frame, const SbVec3f & point) const
{
  // Both branches agree at the edge, where a plane point's angle is asin(tolerance), so a drag
  // does not jump there. With radius 2 and tolerance 0.5 the edge lies at 1; a point at 3 gets
  // asin(0.5) + (3 - 1) / 2, about 1.52. A radius of zero or less takes the first branch and so
  // never divides.
  const float r = cylinder.getRadius();
  const float across = acrossOf(frame, point);
  const float edge = tolerance * r;
  if (std::fabs(across) <= edge || r <= 0.0f) return angleAbout(frame, point);
  // On the plane beyond an edge: the edge's angle, and on along the plane.
  const float edgeAngle = std::asin(tolerance);
  const float beyond = (std::fabs(across) - edge) / r;
  return across < 0.0f ? -(edgeAngle + beyond) : edgeAngle + beyond;
}

SbRotation
SbCylinderPlaneProjector::getRotation(const SbVec3f & point1, const SbVec3f & point2)
{
  const Frame frame = getFrame();
  if (frame.alongAxis) return inherited::getRotation(point1, point2);
  const float turn = unboundedAngle(frame, point2) - unboundedAngle(frame, point1);
  if (!std::isfinite(turn) || turn == 0.0f) return SbRotation::identity();
  return SbRotation(frame.axis, turn);
}
