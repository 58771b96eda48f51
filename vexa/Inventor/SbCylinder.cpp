#include <Inventor/SbCylinder.h>

#include <Inventor/SbVec3d.h>

#include <cmath>

SbBool
SbCylinder::intersect(const SbLine & line, SbVec3f & enter, SbVec3f & exit) const
{
  if (!(radius >= 0.0f)) return FALSE;
  // Only the parts across the axis matter: solve |p + t q| = r where p and q
  // are the line's offset and direction with their components along the axis removed.
  const SbVec3d u(axis.getDirection()), d(line.getDirection()), o(line.getPosition());
  const SbVec3d offset = o - SbVec3d(axis.getPosition());
  const SbVec3d q = d - u * u.dot(d);
  const SbVec3d p = offset - u * u.dot(offset);
  const double a = q.dot(q);
  if (!(a > 1e-12) || !(u.dot(u) > 0.0)) return FALSE;
  const double b = p.dot(q);
  const double r = radius;
  const double discriminant = b * b - a * (p.dot(p) - r * r);
  if (!(discriminant >= 0.0)) return FALSE;
  const double root = std::sqrt(discriminant);
  enter.setValue(o + d * ((-b - root) / a));
  exit.setValue(o + d * ((-b + root) / a));
  return TRUE;
}

SbBool
SbCylinder::intersect(const SbLine & line, SbVec3f & intersection) const
{
  SbVec3f exit;
  return intersect(line, intersection, exit);
}
