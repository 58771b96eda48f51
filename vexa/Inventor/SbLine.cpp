#include <Inventor/SbLine.h>

#include <Inventor/SbVec3d.h>

#include <cmath>

void
SbLine::setValue(const SbVec3f & p0, const SbVec3f & p1)
{
  setPosDir(p0, p1 - p0);
}

void
SbLine::setPosDir(const SbVec3f & position, const SbVec3f & direction)
{
  pos = position;
  dir = direction;
  dir.normalize();
}

SbVec3f
SbLine::getClosestPoint(const SbVec3f & point) const
{
  return pos + dir * dir.dot(point - pos);
}

SbBool
SbLine::getClosestPoints(const SbLine & line2, SbVec3f & ptOnThis, SbVec3f & ptOnLine2) const
{
  // Minimises |p0 + s d0 - p1 - t d1| over s and t, in double: the
  // determinant 1 - (d0 . d1)^2 loses digits as the lines turn parallel.
  const SbVec3d p0(pos), d0(dir), p1(line2.pos), d1(line2.dir);
  const double a = d0.dot(d0), b = d0.dot(d1), c = d1.dot(d1);
  const SbVec3d w = p0 - p1;
  const double d = d0.dot(w), e = d1.dot(w);
  const double det = a * c - b * b;
  if (!(det > 1e-12 * a * c)) return FALSE;
  const double s = (b * e - c * d) / det;
  const double t = (a * e - b * d) / det;
  ptOnThis.setValue(p0 + d0 * s);
  ptOnLine2.setValue(p1 + d1 * t);
  return TRUE;
}
