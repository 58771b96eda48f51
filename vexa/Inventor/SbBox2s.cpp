#include <Inventor/SbBox2s.h>

#include <climits>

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
  return SbVec2f(0.5f * (float(minPt[0]) + float(maxPt[0])), 0.5f * (float(minPt[1]) + float(maxPt[1])));
}

float
SbBox2s::getAspectRatio() const
{
  if (isEmpty() || maxPt[1] == minPt[1]) return 0.0f;
  return (float(maxPt[0]) - float(minPt[0])) / (float(maxPt[1]) - float(minPt[1]));
}

void
SbBox2s::extendBy(const SbVec2s & point)
{
  for (int i = 0; i < 2; ++i) {
    if (point[i] < minPt[i]) minPt[i] = point[i];
    if (point[i] > maxPt[i]) maxPt[i] = point[i];
  }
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
  return point[0] >= minPt[0] && point[0] <= maxPt[0] && point[1] >= minPt[1] && point[1] <= maxPt[1];
}

SbBool
SbBox2s::intersect(const SbBox2s & box) const
{
  if (isEmpty() || box.isEmpty()) return FALSE;
  return !(box.maxPt[0] < minPt[0] || box.minPt[0] > maxPt[0] || box.maxPt[1] < minPt[1] || box.minPt[1] > maxPt[1]);
}

void
SbBox2s::makeEmpty()
{
  minPt.setValue(SHRT_MAX, SHRT_MAX);
  maxPt.setValue(SHRT_MIN, SHRT_MIN);
}

SbBool
SbBox2s::isEmpty() const
{
  return maxPt[0] < minPt[0] || maxPt[1] < minPt[1];
}

SbBool
SbBox2s::hasArea() const
{
  return maxPt[0] > minPt[0] && maxPt[1] > minPt[1];
}
