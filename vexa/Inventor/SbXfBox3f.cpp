/*
 * Converts between a box's local space and world space. Points coming in pass through the inverse
 * matrix, while corners, centre and bounds going out pass through the matrix itself.
 * setTransform() stores the two together so that they stay a matching pair.
 */
#include <Inventor/SbXfBox3f.h>

#include <cmath>

void
SbXfBox3f::setTransform(const SbMatrix & m)
{
  xform = m;
  xformInv = m.inverse();
}

SbVec3f
SbXfBox3f::getCenter() const
{
  SbVec3f center;
  xform.multVecMatrix(SbBox3f::getCenter(), center);
  return center;
}

float
SbXfBox3f::getVolume() const
{
  // The determinant is the factor by which the matrix scales volume: doubling all three axes gives
  // 8. A mirroring matrix makes it negative, hence the absolute value.
  return SbBox3f::getVolume() * std::fabs(xform.det3());
}

void
SbXfBox3f::extendBy(const SbVec3f & point)
{
  SbVec3f local;
  xformInv.multVecMatrix(point, local);
  SbBox3f::extendBy(local);
}

void
SbXfBox3f::extendBy(const SbBox3f & box)
{
  extendBy(SbXfBox3f(box));
}

void
SbXfBox3f::extendBy(const SbXfBox3f & box)
{
  if (box.isEmpty()) return;
  if (isEmpty()) {
    *this = box;
    return;
  }
  // Both boxes can hold the other in their own space; the one whose result
  // has the smaller world volume wins.
  SbVec3f corners[8];
  // Work on copies, as both candidates need the original boxes.
  SbXfBox3f inThis(*this);
  box.getWorldCorners(corners);
  for (const SbVec3f & corner : corners) inThis.extendBy(corner);
  SbXfBox3f inOther(box);
  getWorldCorners(corners);
  for (const SbVec3f & corner : corners) inOther.extendBy(corner);
  *this = inOther.getVolume() < inThis.getVolume() ? inOther : inThis;
}

SbBool
SbXfBox3f::intersect(const SbVec3f & point) const
{
  SbVec3f local;
  xformInv.multVecMatrix(point, local);
  return SbBox3f::intersect(local);
}

SbBool
SbXfBox3f::intersect(const SbBox3f & box) const
{
  // Tests the axis-aligned world bounds, so for a rotated box TRUE means that those bounds meet.
  return project().intersect(box);
}

void
SbXfBox3f::getSpan(const SbVec3f & dir, float & dMin, float & dMax) const
{
  dMin = dMax = 0.0f;
  if (isEmpty()) return;
  SbVec3f corners[8];
  getWorldCorners(corners);
  getSpanOfCorners(corners, dir, dMin, dMax);
}

void
SbXfBox3f::transform(const SbMatrix & m)
{
  // With row vectors the left factor applies first: local to world, then m.
  setTransform(xform * m);
}

void
SbXfBox3f::getWorldCorners(SbVec3f corners[8]) const
{
  getCorners(corners);
  for (int i = 0; i < 8; ++i) xform.multVecMatrix(corners[i], corners[i]);
}

SbBox3f
SbXfBox3f::project() const
{
  // A plain copy, so transforming it leaves this box's local bounds alone.
  SbBox3f box = localBounds();
  box.transform(xform);
  return box;
}
