/*
 * Builds a sphere around a box and tests lines and points against a sphere. The one-point line
 * test reuses the two-point one.
 */
#include <Inventor/SbSphere.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbLine.h>
#include <Inventor/SbVec3d.h>

#include <cmath>

void
SbSphere::circumscribe(const SbBox3f & box)
{
  if (box.isEmpty()) {
    setValue(SbVec3f(0.0f, 0.0f, 0.0f), 0.0f);
    return;
  }
  // Half the box diagonal reaches every corner.
  setValue(box.getCenter(), 0.5f * (box.getMax() - box.getMin()).length());
}

SbBool
SbSphere::intersect(const SbLine & line, SbVec3f & enter, SbVec3f & exit) const
{
  if (!(radius >= 0.0f)) return FALSE;
  // |o + t d - c|^2 = r^2 with o the line position, in double.
  const SbVec3d d(line.getDirection()), o(line.getPosition()), c(center);
  const double a = d.dot(d);
  if (!(a > 0.0)) return FALSE;
  const SbVec3d oc = o - c;
  // b is half the usual linear coefficient, so the roots need no factors 2 and 4. A line from (-3,
  // 0, 0) along x against the unit sphere gives b = -3, discriminant 1 and t = 2 and 4.
  const double b = d.dot(oc);
  const double r = radius;
  const double discriminant = b * b - a * (oc.dot(oc) - r * r);
  if (!(discriminant >= 0.0)) return FALSE;
  const double root = std::sqrt(discriminant);
  enter.setValue(o + d * ((-b - root) / a));
  exit.setValue(o + d * ((-b + root) / a));
  return TRUE;
}

SbBool
SbSphere::intersect(const SbLine & line, SbVec3f & intersection) const
{
  SbVec3f exit;
  return intersect(line, intersection, exit);
}

SbBool
SbSphere::pointInside(const SbVec3f & p) const
{
  return (p - center).sqrLength() < radius * radius && radius > 0.0f;
}
