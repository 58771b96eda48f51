/*
 * Stores the point of its own line nearest the pick line as the last point; until setLine is
 * called, that line is the y axis.
 */
#include <Inventor/projectors/SbLineProjector.h>

SbLineProjector::SbLineProjector() : line(SbVec3f(0.0f, 0.0f, 0.0f), SbVec3f(0.0f, 1.0f, 0.0f)) {}

SbProjector *
SbLineProjector::copy() const
{
  return new SbLineProjector(*this);
}

SbVec3f
SbLineProjector::project(const SbVec2f & point)
{
  SbVec3f onLine;
  SbVec3f onPickLine;
  if (line.getClosestPoints(getWorkingLine(point), onLine, onPickLine)) lastPoint = onLine;
  return lastPoint;
}
