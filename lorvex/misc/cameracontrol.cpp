#include <lorvex/misc/cameracontrol.h>

#include <Inventor/SbDict.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbSphere.h>
#include <Inventor/SbTime.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/projectors/SbSphereSheetProjector.h>
#include <Inventor/sensors/SoTimerSensor.h>
#include <lorvex/nodes/UTMCamera.h>

#include <cmath>

namespace cameracontrol {

namespace {

// One camera's move under way. It holds a reference to the camera, so
// that an application letting go of the camera during the move cannot
// leave the timer with a dangling one.
struct cameraAnimationRecord {
  SoCamera * camera;
  SbVec3d startPosition;
  SbRotation startOrientation;
  SbVec3d endPosition;
  SbRotation endOrientation;
  float duration = 2.0f;
  SoTimerSensor * timer;

  explicit cameraAnimationRecord(SoCamera * moved) : camera(moved), timer(new SoTimerSensor(&cameraAnimationTick, this))
  {
    camera->ref();
  }
  ~cameraAnimationRecord() { delete timer; }
  cameraAnimationRecord(const cameraAnimationRecord &) = delete;
  cameraAnimationRecord & operator=(const cameraAnimationRecord &) = delete;
};

// The moves under way, by camera; made at the first move, kept for the
// process.
SbDict * animations = nullptr;

SbDictKeyType
keyOf(SoCamera * camera)
{
  return reinterpret_cast<SbDictKeyType>(camera);
}

// The camera's axes in world space: the rows of its orientation.
SbMatrix
axesOf(const SbRotation & orientation)
{
  SbMatrix axes;
  orientation.getValue(axes);
  return axes;
}

SbVec3f
row(const SbMatrix & m, int i)
{
  return SbVec3f(m[i][0], m[i][1], m[i][2]);
}

// (1 - cos(pi t)) / 2: starts and ends at rest.
double
easing(double t)
{
  return (1.0 - std::cos(M_PI * t)) / 2.0;
}

// A sphere of radius 0.8 about the origin, facing the eye, seen through the
// unit orthographic volume; made at the first spin, kept for the process.
SbSphereSheetProjector *
spinProjector()
{
  static SbSphereSheetProjector * const projector = [] {
    SbSphereSheetProjector * made = new SbSphereSheetProjector(SbSphere(SbVec3f(0.0f, 0.0f, 0.0f), 0.8f), TRUE);
    SbViewVolume volume;
    volume.ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f);
    made->setViewVolume(volume);
    return made;
  }();
  return projector;
}

void
finishMove(cameraAnimationRecord * record)
{
  record->timer->unschedule();
  animations->remove(keyOf(record->camera));
  SoCamera * camera = record->camera;
  delete record;
  camera->unref();
}

} // namespace

void
moveCameraBy(SoCamera * camera, const SbVec3d & displacement)
{
  if (isUTMCamera(camera)) {
    SoSFVec3d & position = static_cast<UTMCamera *>(camera)->utmposition;
    position.setValue(position.getValue() + displacement);
  } else {
    camera->position.setValue(camera->position.getValue() +
                              SbVec3f(float(displacement[0]), float(displacement[1]), float(displacement[2])));
  }
}

SbBool
isUTMCamera(const SoNode * camera)
{
  return camera && camera->isOfType(UTMCamera::getClassTypeId());
}

void
cameraSetPosition(SoCamera * camera, const SbVec3d & position)
{
  if (isUTMCamera(camera))
    static_cast<UTMCamera *>(camera)->utmposition.setValue(position);
  else
    camera->position.setValue(SbVec3f(float(position[0]), float(position[1]), float(position[2])));
}

void
cameraSetPosition(SoCamera * camera, const SbVec3f & position)
{
  cameraSetPosition(camera, SbVec3d(position));
}

SbVec3d
cameraGetPosition(SoCamera * camera)
{
  if (isUTMCamera(camera)) return static_cast<UTMCamera *>(camera)->utmposition.getValue();
  return SbVec3d(camera->position.getValue());
}

// The up vector is normalised first: a short one would pass the test for
// looking along it, and a zero cross product would turn into NaN.
void
cameraResetRoll(SoCamera * camera, const SbVec3f & up)
{
  if (!camera) return;
  SbVec3f u = up;
  if (u.normalize() == 0.0f) return;
  SbMatrix axes = axesOf(camera->orientation.getValue());
  const SbVec3f z = row(axes, 2);
  if (std::fabs(z.dot(u)) > 0.99f) return;
  SbVec3f x = u.cross(z);
  SbVec3f y = z.cross(x);
  x.normalize();
  y.normalize();
  for (int i = 0; i < 3; ++i) {
    axes[0][i] = x[i];
    axes[1][i] = y[i];
  }
  SoSFRotation & orientation = camera->orientation;
  const SbBool notifying = orientation.enableNotify(FALSE);
  orientation.setValue(SbRotation(axes));
  orientation.enableNotify(notifying);
}

// The rotation takes the drag's end back onto its start: the camera turns
// against the pointer, so the scene seems to follow it.
void
cameraSpin(SoCamera * camera, const SbVec2f & delta, const SbVec3f & up)
{
  if (!camera) return;
  SbSphereSheetProjector * projector = spinProjector();
  const SbVec2f centre(0.5f, 0.5f);
  const SbVec3f from = projector->project(centre);
  const SbVec3f to = projector->project(centre + delta);
  const SbRotation turn = projector->getRotation(to, from);

  const SbRotation orientation = camera->orientation.getValue();
  const SbRotation turned = turn * orientation;
  const SbMatrix before = axesOf(orientation);
  const SbMatrix after = axesOf(turned);
  if (row(after, 1).dot(up) < 0.0f) return;

  // The focal point P - f z stays where it is while the back axis z turns.
  const double focal = camera->focalDistance.getValue();
  moveCameraBy(camera, (SbVec3d(row(after, 2)) - SbVec3d(row(before, 2))) * focal);
  camera->orientation = turned;
}

void
cameraMoveAnimated(SoCamera * camera, const SbVec3d & endPosition, const SbRotation & endOrientation,
                   float duration)
{
  // A negative (or NaN) duration would never reach its end.
  if (!(duration > 0.0f)) {
    cameraSetPosition(camera, endPosition);
    camera->orientation = endOrientation;
    return;
  }
  if (!animations) animations = new SbDict(251);
  void * found = nullptr;
  cameraAnimationRecord * record = nullptr;
  if (animations->find(keyOf(camera), found)) {
    record = static_cast<cameraAnimationRecord *>(found);
  } else {
    record = new cameraAnimationRecord(camera);
    animations->enter(keyOf(camera), record);
  }
  record->startPosition = cameraGetPosition(camera);
  record->startOrientation = camera->orientation.getValue();
  record->endPosition = endPosition;
  record->endOrientation = endOrientation;
  record->duration = duration;
  if (record->timer->isScheduled()) record->timer->unschedule();
  record->timer->setBaseTime(SbTime::getTimeOfDay());
  record->timer->schedule();
}

SbBool
cameraIsAnimating(SoCamera * camera)
{
  void * found = nullptr;
  return animations && animations->find(keyOf(camera), found);
}

// The interval is added to the normalised time as it is, not divided by the
// duration: the last step is taken when less than one interval's worth of
// normalised time remains.
void
cameraAnimationTick(void * data, SoSensor *)
{
  cameraAnimationRecord * record = static_cast<cameraAnimationRecord *>(data);
  double t = (SbTime::getTimeOfDay() - record->timer->getBaseTime()).getValue() / record->duration;
  if (t > 1.0) t = 1.0;
  if (t + record->timer->getInterval().getValue() > 1.0) t = 1.0;
  SoCamera * camera = record->camera;
  if (t == 1.0) {
    // Exactly the target, which interpolation at 1 need not give to the last bit.
    camera->orientation = record->endOrientation;
    cameraSetPosition(camera, record->endPosition);
    finishMove(record);
    return;
  }
  const double s = easing(t);
  camera->orientation = SbRotation::slerp(record->startOrientation, record->endOrientation, float(s));
  cameraSetPosition(camera, record->startPosition + (record->endPosition - record->startPosition) * s);
}

} // namespace cameracontrol
