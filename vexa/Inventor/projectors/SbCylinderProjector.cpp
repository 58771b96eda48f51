#include <Inventor/projectors/SbCylinderProjector.h>

#include <Inventor/SbPlane.h>

#include <cmath>

SbCylinderProjector::SbCylinderProjector(const SbBool orient) : orientToEye(orient) {}

SbCylinderProjector::SbCylinderProjector(const SbCylinder & cyl, const SbBool orient)
    : cylinder(cyl), orientToEye(orient)
{
}

SbCylinderProjector::Frame
SbCylinderProjector::getFrame() const
{
  Frame frame;
  frame.origin = cylinder.getAxis().getPosition();
  frame.axis = cylinder.getAxis().getDirection();
  frame.axis.normalize();
  // Without orientation to the eye the front faces +z of working space.
  const SbVec3f eye = orientToEye ? getEyeDirection(frame.origin) : SbVec3f(0.0f, 0.0f, 1.0f);
  SbVec3f across = eye - frame.axis * eye.dot(frame.axis);
  frame.alongAxis = across.length() < 1e-6f;
  if (frame.alongAxis) {
    // Any direction across the axis will do: angles are measured between
    // points then.
    const SbVec3f helper = std::fabs(frame.axis[0]) < 0.9f ? SbVec3f(1.0f, 0.0f, 0.0f) : SbVec3f(0.0f, 1.0f, 0.0f);
    across = helper - frame.axis * helper.dot(frame.axis);
  }
  across.normalize();
  frame.ref = intersectFront ? across : -across;
  frame.side = frame.axis.cross(frame.ref);
  return frame;
}

float
SbCylinderProjector::angleAbout(const Frame & frame, const SbVec3f & point)
{
  const SbVec3f v = point - frame.origin;
  const float s = v.dot(frame.side);
  const float t = v.dot(frame.ref);
  return s == 0.0f && t == 0.0f ? 0.0f : std::atan2(s, t);
}

SbBool
SbCylinderProjector::intersectCylinder(const SbLine & line, SbVec3f & hit) const
{
  SbVec3f enter;
  SbVec3f exit;
  if (!cylinder.intersect(line, enter, exit)) return FALSE;
  // The line runs away from the eye: it enters on the eye's side.
  hit = intersectFront ? enter : exit;
  return TRUE;
}

SbBool
SbCylinderProjector::intersectAcrossAxis(const Frame & frame, const SbLine & line, SbVec3f & hit) const
{
  return SbPlane(frame.axis, frame.origin).intersect(line, hit);
}

SbBool
SbCylinderProjector::isPointInFront(const SbVec3f & point) const
{
  const Frame frame = getFrame();
  // Looking along the axis, no point stands in front of it.
  if (frame.alongAxis) return FALSE;
  const float towardsEye = (point - frame.origin).dot(frame.ref);
  return intersectFront ? towardsEye > 0.0f : towardsEye < 0.0f;
}

SbRotation
SbCylinderProjector::projectAndGetRotation(const SbVec2f & point)
{
  const SbVec3f from = lastPoint;
  return getRotation(from, project(point));
}

SbRotation
SbCylinderProjector::getRotation(const SbVec3f & point1, const SbVec3f & point2)
{
  const Frame frame = getFrame();
  float turn = angleAbout(frame, point2) - angleAbout(frame, point1);
  // The shorter way round.
  if (turn > float(M_PI)) turn -= float(2.0 * M_PI);
  if (turn < -float(M_PI)) turn += float(2.0 * M_PI);
  if (!std::isfinite(turn) || turn == 0.0f) return SbRotation::identity();
  return SbRotation(frame.axis, turn);
}
