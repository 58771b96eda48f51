/*
 * Carries pick lines and eye directions from world space into working space for the projectors
 * derived from it. The view volume and working space must be set before projecting, since each
 * call reads them afresh. Motions are differences between successive last points, so asking for
 * one also moves the last point.
 */
#include <Inventor/projectors/SbProjector.h>

SbProjector::SbProjector()
{
  workingToWorld.makeIdentity();
  worldToWorking.makeIdentity();
}

SbProjector::~SbProjector() = default;

void
SbProjector::setViewVolume(const SbViewVolume & vol)
{
  viewVol = vol;
}

void
SbProjector::setWorkingSpace(const SbMatrix & space)
{
  // The two matrices are a pair and must change together.
  workingToWorld = space;
  worldToWorking = space.inverse();
}

SbLine
SbProjector::getWorkingLine(const SbVec2f & point) const
{
  SbLine world;
  viewVol.projectPointToLine(point, world);
  SbLine working;
  worldToWorking.multLineMatrix(world, working);
  return working;
}

SbVec3f
SbProjector::getEyeDirection(const SbVec3f & workingPoint) const
{
  SbVec3f direction;
  if (viewVol.getProjectionType() == SbViewVolume::PERSPECTIVE) {
    SbVec3f eye;
    worldToWorking.multVecMatrix(viewVol.getProjectionPoint(), eye);
    direction = eye - workingPoint;
  } else {
    // Transformed as a direction, so the working space's translation has no effect.
    worldToWorking.multDirMatrix(-viewVol.getProjectionDirection(), direction);
  }
  direction.normalize();
  return direction;
}

SbVec3f
SbProjector::projectedMotion(const SbVec2f & point1, const SbVec2f & point2)
{
  const SbVec3f from = project(point1);
  return project(point2) - from;
}

SbVec3f
SbProjector::projectedMotion(const SbVec2f & point)
{
  // Copied first, because project overwrites lastPoint.
  const SbVec3f from = lastPoint;
  return project(point) - from;
}
