/*
 * Keeps a rectangle of shorts as two inclusive corners and leaves the per-axis tests to SbBoxOps
 * with N = 2. Corners are stored as given, and one inverted axis makes the whole box empty. Centre
 * and aspect ratio are worked out in float, since their results need not fit a short.
 */
#include <Inventor/SbBox2s.h>

#include <Inventor/SbBoxOps.h>

void
SbBox2s::setBounds(short xmin, short ymin, short xmax, short ymax)
{
  minPt.setValue(xmin, ymin);
  maxPt.setValue(xmax, ymax);
}

void
SbBox2s::setBounds(const SbVec2s & min, const SbVec2s & max)
{
  minPt = min;
  maxPt = max;
}

void
SbBox2s::getBounds(short & xmin, short & ymin, short & xmax, short & ymax) const
{
  minPt.getValue(xmin, ymin);
  maxPt.getValue(xmax, ymax);
}

void
SbBox2s::getBounds(SbVec2s & min, SbVec2s & max) const
{
  min = minPt;
  max = maxPt;
}

void
SbBox2s::getOrigin(short & x, short & y) const
{
  minPt.getValue(x, y);
}

void
SbBox2s::getSize(short & x, short & y) const
{
  getSize().getValue(x, y);
}

SbVec2s
SbBox2s::getSize() const
{
  if (isEmpty()) return SbVec2s(0, 0);
  return maxPt - minPt;
}

SbVec2f
SbBox2s::getCenter() const
{
  if (isEmpty()) return SbVec2f(0.0f, 0.0f);
  // Halving in float keeps the half pixel: bounds 0 and 5 give 2.5.
  return SbVec2f(0.5f * (float(minPt[0]) + float(maxPt[0])), 0.5f * (float(minPt[1]) + float(maxPt[1])));
}

float
SbBox2s::getAspectRatio() const
{
  // Works from the corners rather than getSize(), because a span such as -20000 to 20000 is 40000,
  // more than a short holds. The equal-height test prevents a division by zero.
  if (isEmpty() || maxPt[1] == minPt[1]) return 0.0f;
  return (float(maxPt[0]) - float(minPt[0])) / (float(maxPt[1]) - float(minPt[1]));
}

void
SbBox2s::extendBy(const SbVec2s & point)
{
  SbBoxOps::extendBy<2>(minPt, maxPt, point);
}

void
SbBox2s::extendBy(const SbBox2s & box)
{
  if (box.isEmpty()) return;
  extendBy(box.minPt);
  extendBy(box.maxPt);
}

SbBool
SbBox2s::intersect(const SbVec2s & point) const
{
  return SbBoxOps::contains<2>(minPt, maxPt, point);
}

SbBool
SbBox2s::intersect(const SbBox2s & box) const
{
  return SbBoxOps::overlaps<2>(minPt, maxPt, box.minPt, box.maxPt);
}

void
SbBox2s::makeEmpty()
{
  SbBoxOps::makeEmpty<2>(minPt, maxPt);
}

SbBool
SbBox2s::isEmpty() const
{
  return SbBoxOps::isEmpty<2>(minPt, maxPt);
}

SbBool
SbBox2s::hasArea() const
{
  return SbBoxOps::hasExtent<2>(minPt, maxPt);
}
