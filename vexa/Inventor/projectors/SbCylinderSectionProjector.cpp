/*
 * Projects pick lines onto the part of the cylinder in front of the tolerance plane, and clamps
 * the others to its nearer edge. A projection builds a fresh frame from the current cylinder and
 * view, tries the cylinder, then the plane, and stores the result as the last point. If nothing is
 * met, the last point stays.
 */
#include <Inventor/projectors/SbCylinderSectionProjector.h>

#include <algorithm>
#include <cmath>

SbCylinderSectionProjector::SbCylinderSectionProjector(const float edgeTol, const SbBool orient)
    : SbCylinderProjector(orient)
{
  setTolerance(edgeTol);
}

SbCylinderSectionProjector::SbCylinderSectionProjector(const SbCylinder & cyl, const float edgeTol,
                                                       const SbBool orient)
    : SbCylinderProjector(cyl, orient)
{
  setTolerance(edgeTol);
}

SbProjector *
SbCylinderSectionProjector::copy() const
{
  return new SbCylinderSectionProjector(*this);
}

void
SbCylinderSectionProjector::setTolerance(const float edgeTol)
{
  // An infinite or NaN tolerance becomes 0.9. The 0..1 range keeps the square root in
  // getTolerancePlane real.
  tolerance = std::isfinite(edgeTol) ? std::min(std::max(edgeTol, 0.0f), 1.0f) : 0.9f;
}

SbPlane
SbCylinderSectionProjector::getTolerancePlane(const Frame & frame) const
{
  const float r = cylinder.getRadius();
  // The plane's distance from the axis, by Pythagoras: with radius 2 and tolerance 0.6 it is 2 x
  // 0.8 = 1.6, and the plane cuts the cylinder 1.2 to either side. Tolerance 1 puts the plane
  // through the axis, tolerance 0 makes it touch the cylinder.
  const float depth = r * std::sqrt(1.0f - tolerance * tolerance);
  return SbPlane(frame.ref, frame.origin + frame.ref * depth);
}

float
SbCylinderSectionProjector::acrossOf(const Frame & frame, const SbVec3f & point) const
{
  return (point - frame.origin).dot(frame.side);
}

SbBool
SbCylinderSectionProjector::isWithinTolerance(const SbVec3f & point) const
{
  const Frame frame = getFrame();
  if (frame.alongAxis) return TRUE;
  // A little slack, for points placed on the edge.
  return std::fabs(acrossOf(frame, point)) <= tolerance * cylinder.getRadius() * (1.0f + 1e-5f);
}

SbVec3f
SbCylinderSectionProjector::toNearerEdge(const Frame & frame, const SbVec3f & point) const
{
  const float across = acrossOf(frame, point);
  const float edge = tolerance * cylinder.getRadius();
  // A point exactly above the axis counts as nearer the positive edge.
  const float clamped = across < 0.0f ? -edge : edge;
  // Moves along side only, so the point keeps its place along the axis and its depth on the plane.
  return point + frame.side * (clamped - across);
}

SbBool
SbCylinderSectionProjector::projectToSectionOrPlane(const Frame & frame, const SbLine & line, SbVec3f & hit,
                                                    SbBool & onPlane) const
{
  onPlane = FALSE;
  const SbPlane plane = getTolerancePlane(frame);
  // The plane's normal is ref, so a distance of zero or more means the hit is on the section. A
  // hit behind the plane is dropped and overwritten below.
  if (intersectCylinder(line, hit) && plane.getDistance(hit) >= 0.0f) return TRUE;
  // Set even if the plane is missed too, so callers must test the result before they use onPlane
  // or hit.
  onPlane = TRUE;
  return plane.intersect(line, hit);
}

SbVec3f
SbCylinderSectionProjector::project(const SbVec2f & point)
{
  const SbLine line = getWorkingLine(point);
  const Frame frame = getFrame();
  SbVec3f hit;
  if (frame.alongAxis) {
    if (intersectAcrossAxis(frame, line, hit)) lastPoint = hit;
    return lastPoint;
  }
  SbBool onPlane;
  if (projectToSectionOrPlane(frame, line, hit, onPlane)) lastPoint = onPlane ? toNearerEdge(frame, hit) : hit;
  return lastPoint;
}
