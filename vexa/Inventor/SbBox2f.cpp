#include <Inventor/SbBox2f.h>

#include <cfloat>
#include <cmath>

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
  const SbVec2f size = getSize();
  return size[1] > 0.0f ? size[0] / size[1] : 0.0f;
}

void
SbBox2f::extendBy(const SbVec2f & point)
{
  if (std::isnan(point[0]) || std::isnan(point[1])) return;
  for (int i = 0; i < 2; ++i) {
    if (point[i] < minPt[i]) minPt[i] = point[i];
    if (point[i] > maxPt[i]) maxPt[i] = point[i];
  }
}

void
SbBox2f::extendBy(const SbBox2f & box)
{
  if (box.isEmpty()) return;
  extendBy(box.minPt);
  extendBy(box.maxPt);
}

SbBool
SbBox2f::intersect(const SbVec2f & point) const
{
  return point[0] >= minPt[0] && point[0] <= maxPt[0] && point[1] >= minPt[1] && point[1] <= maxPt[1];
}

SbBool
SbBox2f::intersect(const SbBox2f & box) const
{
  if (isEmpty() || box.isEmpty()) return FALSE;
  return !(box.maxPt[0] < minPt[0] || box.minPt[0] > maxPt[0] || box.maxPt[1] < minPt[1] || box.minPt[1] > maxPt[1]);
}

void
SbBox2f::makeEmpty()
{
  minPt.setValue(FLT_MAX, FLT_MAX);
  maxPt.setValue(-FLT_MAX, -FLT_MAX);
}

SbBool
SbBox2f::isEmpty() const
{
  return !(maxPt[0] >= minPt[0] && maxPt[1] >= minPt[1]);
}

SbBool
SbBox2f::hasArea() const
{
  return maxPt[0] > minPt[0] && maxPt[1] > minPt[1];
}
