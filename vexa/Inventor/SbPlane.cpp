#include <Inventor/SbPlane.h>

#include <Inventor/SbLine.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/SbVec4f.h>

#include <cmath>

SbPlane::SbPlane(const SbVec3f & normal, float d)
{
  setNormalAndDistance(normal, d);
}

SbPlane::SbPlane(const SbVec3f & p0, const SbVec3f & p1, const SbVec3f & p2)
{
  SbVec3f n = (p1 - p0).cross(p2 - p0);
  n.normalize();
  setNormalAndDistance(n, n.dot(p0));
}

SbPlane::SbPlane(const SbVec3f & normal, const SbVec3f & point)
{
  SbVec3f n = normal;
  n.normalize();
  setNormalAndDistance(n, n.dot(point));
}

void
SbPlane::setNormalAndDistance(const SbVec3f & normal, float d)
{
  normalVec = normal;
  distance = normalVec.normalize() > 0.0f ? d : 0.0f;
}

void
SbPlane::offset(float d)
{
  if (normalVec != SbVec3f(0.0f, 0.0f, 0.0f)) distance += d;
}

void
SbPlane::transform(const SbMatrix & m)
{
  // With p' = p * M, the plane vector (n, -d) satisfies p . (n, -d) = 0, so
  // the mapped plane is M^-1 * (n, -d), the inverse transpose for row vectors.
  SbVec4f plane;
  m.inverse().multMatrixVec(SbVec4f(normalVec[0], normalVec[1], normalVec[2], -distance), plane);
  SbVec3f n(plane[0], plane[1], plane[2]);
  const float length = n.normalize();
  setNormalAndDistance(n, length > 0.0f ? -plane[3] / length : 0.0f);
}

SbBool
SbPlane::intersect(const SbLine & line, SbVec3f & intersection) const
{
  const SbVec3d n(normalVec), pos(line.getPosition()), dir(line.getDirection());
  const double along = n.dot(dir);
  if (!(std::fabs(along) > 1e-9)) return FALSE;
  const double t = (static_cast<double>(distance) - n.dot(pos)) / along;
  intersection.setValue(pos + dir * t);
  return TRUE;
}

SbBool
SbPlane::intersect(const SbPlane & plane, SbLine & line) const
{
  const SbVec3d n1(normalVec), n2(plane.normalVec);
  SbVec3d dir = n1.cross(n2);
  const double sine = dir.normalize();
  if (!(sine > 1e-7)) return FALSE;
  // The point of the line nearest the origin is a combination of both normals.
  const double c = n1.dot(n2);
  const double d1 = distance, d2 = plane.distance;
  const double denominator = 1.0 - c * c;
  const SbVec3d point = n1 * ((d1 - d2 * c) / denominator) + n2 * ((d2 - d1 * c) / denominator);
  line.setPosDir(SbVec3f(point), SbVec3f(dir));
  return TRUE;
}
