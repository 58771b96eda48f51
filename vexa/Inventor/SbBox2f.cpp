/*
 * Stores a float rectangle as two corners and hands the per-axis comparisons to the SbBoxOps
 * templates with N = 2. Emptiness is not a flag but a state of the corners, so bounds set with min
 * above max on one axis make the box empty. The size and centre methods test for that, while the
 * corner getters return the raw values.
 */
#include <Inventor/SbBox2f.h>

#include <Inventor/SbBoxOps.h>

void
SbBox2f::setBounds(float xmin, float ymin, float xmax, float ymax)
{
  minPt.setValue(xmin, ymin);
  maxPt.setValue(xmax, ymax);
}

void
SbBox2f::setBounds(const SbVec2f & min, const SbVec2f & max)
{
  minPt = min;
  maxPt = max;
}

void
SbBox2f::getBounds(float & xmin, float & ymin, float & xmax, float & ymax) const
{
  minPt.getValue(xmin, ymin);
  maxPt.getValue(xmax, ymax);
}

void
SbBox2f::getBounds(SbVec2f & min, SbVec2f & max) const
{
  min = minPt;
  max = maxPt;
}

void
SbBox2f::getOrigin(float & x, float & y) const
{
  minPt.getValue(x, y);
}

void
SbBox2f::getSize(float & x, float & y) const
{
  getSize().getValue(x, y);
}

SbVec2f
SbBox2f::getSize() const
{
  return isEmpty() ? SbVec2f(0.0f, 0.0f) : maxPt - minPt;
}

SbVec2f
SbBox2f::getCenter() const
{
  return isEmpty() ? SbVec2f(0.0f, 0.0f) : (minPt + maxPt) * 0.5f;
}

float
SbBox2f::getAspectRatio() const
{
  // getSize() gives 0 for an empty box, so the height test covers that case too.
  const SbVec2f size = getSize();
  return size[1] > 0.0f ? size[0] / size[1] : 0.0f;
}

void
SbBox2f::extendBy(const SbVec2f & point)
{
  SbBoxOps::extendBy<2>(minPt, maxPt, point);
}

void
SbBox2f::extendBy(const SbBox2f & box)
{
  // An empty box can hold +FLT_MAX as its min, which would count as a real point and stretch this
  // box to the float limits.
  if (box.isEmpty()) return;
  extendBy(box.minPt);
  extendBy(box.maxPt);
}

SbBool
SbBox2f::intersect(const SbVec2f & point) const
{
  return SbBoxOps::contains<2>(minPt, maxPt, point);
}

SbBool
SbBox2f::intersect(const SbBox2f & box) const
{
  return SbBoxOps::overlaps<2>(minPt, maxPt, box.minPt, box.maxPt);
}

void
SbBox2f::makeEmpty()
{
  SbBoxOps::makeEmpty<2>(minPt, maxPt);
}

SbBool
SbBox2f::isEmpty() const
{
  return SbBoxOps::isEmpty<2>(minPt, maxPt);
}

SbBool
SbBox2f::hasArea() const
{
  return SbBoxOps::hasExtent<2>(minPt, maxPt);
}
