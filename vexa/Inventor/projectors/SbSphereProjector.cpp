/*
 * Supplies sphere projectors with the half to work on, the pick line's hit on that half and the
 * rotation between two projected points. Derived classes supply project, which
 * projectAndGetRotation calls between reading the old last point and measuring the turn.
 */
#include <Inventor/projectors/SbSphereProjector.h>

SbSphereProjector::SbSphereProjector(const SbBool orient) : orientToEye(orient) {}

SbSphereProjector::SbSphereProjector(const SbSphere & sph, const SbBool orient) : sphere(sph), orientToEye(orient) {}

SbVec3f
SbSphereProjector::getFrontDirection() const
{
  const SbVec3f eye = orientToEye ? getEyeDirection(sphere.getCenter()) : SbVec3f(0.0f, 0.0f, 1.0f);
  return intersectFront ? eye : -eye;
}

SbBool
SbSphereProjector::intersectSphere(const SbLine & line, SbVec3f & hit) const
{
  SbVec3f enter;
  SbVec3f exit;
  if (!sphere.intersect(line, enter, exit)) return FALSE;
  // A line running away from the eye enters on the eye's side, so the back half takes the exit
  // point.
  hit = intersectFront ? enter : exit;
  return TRUE;
}

SbBool
SbSphereProjector::isPointInFront(const SbVec3f & point) const
{
  const SbVec3f eye = orientToEye ? getEyeDirection(sphere.getCenter()) : SbVec3f(0.0f, 0.0f, 1.0f);
  // Tests against the eye, not getFrontDirection, so setFront does not change the answer.
  return (point - sphere.getCenter()).dot(eye) > 0.0f;
}

SbRotation
SbSphereProjector::projectAndGetRotation(const SbVec2f & point)
{
  // Taken by value before project replaces it.
  const SbVec3f from = lastPoint;
  return getRotation(from, project(point));
}

SbRotation
SbSphereProjector::getRotation(const SbVec3f & point1, const SbVec3f & point2)
{
  // Equal, zero and degenerate directions give the identity.
  return SbRotation(point1 - sphere.getCenter(), point2 - sphere.getCenter());
}
