/*
 * Maintains a 3D box as two corners, with SbBoxOps doing the per-axis work for N = 3. Spans,
 * transforms and culling share one path: return early if the box is empty, expand it to eight
 * corners, then process those. The early return matters because the inverted corners of an empty
 * box would otherwise be treated as real points.
 */
#include <Inventor/SbBox3f.h>

#include <Inventor/SbBoxOps.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec4f.h>

void
SbBox3f::setBounds(float xmin, float ymin, float zmin, float xmax, float ymax, float zmax)
{
  minPt.setValue(xmin, ymin, zmin);
  maxPt.setValue(xmax, ymax, zmax);
}

void
SbBox3f::setBounds(const SbVec3f & min, const SbVec3f & max)
{
  minPt = min;
  maxPt = max;
}

void
SbBox3f::getBounds(float & xmin, float & ymin, float & zmin, float & xmax, float & ymax, float & zmax) const
{
  minPt.getValue(xmin, ymin, zmin);
  maxPt.getValue(xmax, ymax, zmax);
}

void
SbBox3f::getBounds(SbVec3f & min, SbVec3f & max) const
{
  min = minPt;
  max = maxPt;
}

void
SbBox3f::getOrigin(float & x, float & y, float & z) const
{
  minPt.getValue(x, y, z);
}

void
SbBox3f::getSize(float & x, float & y, float & z) const
{
  getSize().getValue(x, y, z);
}

SbVec3f
SbBox3f::getSize() const
{
  return isEmpty() ? SbVec3f(0.0f, 0.0f, 0.0f) : maxPt - minPt;
}

SbVec3f
SbBox3f::getCenter() const
{
  return isEmpty() ? SbVec3f(0.0f, 0.0f, 0.0f) : (minPt + maxPt) * 0.5f;
}

float
SbBox3f::getVolume() const
{
  // Going through getSize() gives 0 for an empty box instead of a product of inverted extents.
  const SbVec3f size = getSize();
  return size[0] * size[1] * size[2];
}

void
SbBox3f::extendBy(const SbVec3f & point)
{
  SbBoxOps::extendBy<3>(minPt, maxPt, point);
}

void
SbBox3f::extendBy(const SbBox3f & box)
{
  if (box.isEmpty()) return;
  extendBy(box.minPt);
  extendBy(box.maxPt);
}

SbBool
SbBox3f::intersect(const SbVec3f & point) const
{
  return SbBoxOps::contains<3>(minPt, maxPt, point);
}

SbBool
SbBox3f::intersect(const SbBox3f & box) const
{
  return SbBoxOps::overlaps<3>(minPt, maxPt, box.minPt, box.maxPt);
}

void
SbBox3f::makeEmpty()
{
  SbBoxOps::makeEmpty<3>(minPt, maxPt);
}

SbBool
SbBox3f::isEmpty() const
{
  return SbBoxOps::isEmpty<3>(minPt, maxPt);
}

SbBool
SbBox3f::hasVolume() const
{
  return SbBoxOps::hasExtent<3>(minPt, maxPt);
}

void
SbBox3f::getCorners(SbVec3f corners[8]) const
{
  // Bits 0, 1 and 2 of the index pick max over min for x, y and z, so corner 5 is (max x, min y,
  // max z).
  for (int i = 0; i < 8; ++i)
    corners[i].setValue((i & 1) ? maxPt[0] : minPt[0], (i & 2) ? maxPt[1] : minPt[1], (i & 4) ? maxPt[2] : minPt[2]);
}

void
SbBox3f::getSpanOfCorners(const SbVec3f corners[8], const SbVec3f & dir, float & dMin, float & dMax)
{
  // Seeding from the first corner means the outputs need no initial value from the caller.
  dMin = dMax = dir.dot(corners[0]);
  for (int i = 1; i < 8; ++i) {
    const float d = dir.dot(corners[i]);
    if (d < dMin) dMin = d;
    if (d > dMax) dMax = d;
  }
}

void
SbBox3f::getSpan(const SbVec3f & dir, float & dMin, float & dMax) const
{
  dMin = dMax = 0.0f;
  if (isEmpty()) return;
  SbVec3f corners[8];
  getCorners(corners);
  getSpanOfCorners(corners, dir, dMin, dMax);
}

void
SbBox3f::transform(const SbMatrix & m)
{
  if (isEmpty()) return;
  SbVec3f corners[8];
  getCorners(corners);
  // The corners are already copied out, so the bounds can restart from empty; without this the
  // result would also enclose the old box.
  makeEmpty();
  for (SbVec3f & corner : corners) {
    m.multVecMatrix(corner, corner);
    extendBy(corner);
  }
}

SbBool
SbBox3f::outside(const SbMatrix & MVP, int & cullBits) const
{
  if (isEmpty()) return FALSE;
  SbVec3f corners[8];
  getCorners(corners);
  SbVec4f clip[8];
  // Corners stay in homogeneous clip space and are compared with w directly, so there is no
  // division that could hit w = 0.
  for (int i = 0; i < 8; ++i) MVP.multVecMatrix(SbVec4f(corners[i][0], corners[i][1], corners[i][2], 1.0f), clip[i]);
  for (int axis = 0; axis < 3; ++axis) {
    const int bit = 1 << axis;
    if (!(cullBits & bit)) continue;
    int below = 0, above = 0;
    for (const SbVec4f & c : clip) {
      if (c[axis] < -c[3]) ++below;
      if (c[axis] > c[3]) ++above;
    }
    // All eight corners must be beyond the same plane. A box missing the view volume without
    // meeting this test still returns FALSE, so FALSE does not prove visibility.
    if (below == 8 || above == 8) return TRUE;
    // Clearing the bit lets a caller skip this axis for anything contained in the box. Bits
    // cleared for earlier axes stay cleared even if a later axis returns TRUE.
    if (below == 0 && above == 0) cullBits &= ~bit;
  }
  return FALSE;
}
