#include <Inventor/SbCylinder.h>

#include <Inventor/SbSphere.h>

SbBool
SbCylinder::intersect(const SbLine & line, SbVec3f & enter, SbVec3f & exit) const
{
  const SbVec3f & u = axis.getDirection();
  if (u == SbVec3f(0.0f, 0.0f, 0.0f)) return FALSE;
  // Across the axis the cylinder is a circle: the line's shadow on the plane
  // through the axis position, perpendicular to the axis, meets the sphere of
  // the same radius there where the line meets the cylinder.
  const SbVec3f & o = line.getPosition();
  const SbVec3f & d = line.getDirection();
  const SbVec3f & c = axis.getPosition();
  const SbVec3f p = o - u * u.dot(o - c);
  const SbVec3f q = d - u * u.dot(d);
  const float shrink = q.length();
  if (!(shrink > 1e-6f)) return FALSE;
  SbLine shadow;
  shadow.setPosDir(p, q);
  SbVec3f shadowEnter, shadowExit;
  if (!SbSphere(c, radius).intersect(shadow, shadowEnter, shadowExit)) return FALSE;
  enter = o + d * ((shadowEnter - p).dot(shadow.getDirection()) / shrink);
  exit = o + d * ((shadowExit - p).dot(shadow.getDirection()) / shrink);
  return TRUE;
}

SbBool
SbCylinder::intersect(const SbLine & line, SbVec3f & intersection) const
{
  SbVec3f exit;
  return intersect(line, intersection, exit);
}
