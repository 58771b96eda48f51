/*
 * Turns mouse, keyboard and 3D-motion events into camera movement through a small state machine.
 * Each event first updates the button and modifier flags, then acts on the camera under the mode
 * in force before it, and only then selects the next mode, which setMode() enters. Rotating drags
 * keep a log of pointer positions and times; it feeds both the turn made at each motion and the
 * speed of the spin that a release may start. From then on preRender() advances the spin by the
 * time between renders. Turning and perspective zooming both keep the focal point in place by
 * moving the eye along with the change.
 */
#include <lorvex/eventhandlers/LxExaminerEventHandler.h>

#include <Inventor/SbLine.h>
#include <Inventor/SbSphere.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/events/SoKeyboardEvent.h>
#include <Inventor/events/SoLocation2Event.h>
#include <Inventor/events/SoMotion3Event.h>
#include <Inventor/events/SoMouseButtonEvent.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/projectors/SbSphereSheetProjector.h>
#include <lorvex/misc/cameracontrol.h>
#include <lorvex/nodekits/LxCameraControlKit.h>
#include <lorvex/nodes/UTMCamera.h>

#include <cfloat>
#include <cmath>

namespace {

// The unit vector of the line of sight in world space: an unrotated camera looks down the negative
// z axis.
SbVec3f
viewDirection(const SoCamera * camera)
{
  SbVec3f direction;
  camera->orientation.getValue().multVec(SbVec3f(0.0f, 0.0f, -1.0f), direction);
  return direction;
}

void
moveCameraBy(SoCamera * camera, const SbVec3f & displacement)
{
  cameracontrol::moveCameraBy(camera, SbVec3d(displacement));
}

// The buttons and modifiers held, as the bits of the mode table.
enum { HELD_BUTTON1 = 1, HELD_BUTTON3 = 2, HELD_CONTROL = 4, HELD_SHIFT = 8 };

} // namespace

SO_NODE_SOURCE(LxExaminerEventHandler)

void
LxExaminerEventHandler::initClass()
{
  SO_NODE_INIT_CLASS(LxExaminerEventHandler, LxEventHandler, "LxEventHandler");
}

// The projector works on a sphere of radius 0.8 in a view volume from -1 to 1, so the sphere
// covers the middle four fifths of the view's width and height. The volume never follows the real
// camera: projected points and the rotations between them are in the camera's own frame, as
// reorientCamera() expects.
LxExaminerEventHandler::LxExaminerEventHandler()
    : spinRotation(SbVec3f(0.0f, 0.0f, -1.0f), 0.0f), logPositions(new SbVec2s[LOG_SIZE]),
      logTimes(new SbTime[LOG_SIZE]), lastRenderTime(SbTime::getTimeOfDay())
{
  SO_NODE_CONSTRUCTOR(LxExaminerEventHandler);
  SO_NODE_ADD_FIELD(enableSpin, (TRUE));
  spinProjector = new SbSphereSheetProjector(SbSphere(SbVec3f(0.0f, 0.0f, 0.0f), 0.8f), TRUE);
  SbViewVolume volume;
  volume.ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f);
  spinProjector->setViewVolume(volume);
}

LxExaminerEventHandler::~LxExaminerEventHandler()
{
  delete spinProjector;
  delete[] logPositions;
  delete[] logTimes;
}

// Gets the focal distance already scaled, before the eye moves, so a bound set by a subclass
// limits the eye's movement too. Orthographic zooms change the height and do not come through
// here.
float
LxExaminerEventHandler::clampZoom(float focalDistance)
{
  return focalDistance;
}

void
LxExaminerEventHandler::enableButton3Movement(SbBool on)
{
  button3Movement = on;
}

// TRUE during a drag as well as during a spin.
SbBool
LxExaminerEventHandler::isAnimating()
{
  return mode != IDLE;
}

void
LxExaminerEventHandler::handleEvent(SoHandleEventAction * action)
{
  const SoEvent * event = action->getEvent();
  const SbVec2f previous = lastPosition;
  const SbVec2f current = normalizedPosition(event->getPosition());
  // Stored before the mode is selected, because releaseMode() takes the end of the drag from
  // lastPosition.
  lastPosition = current;
  const ViewerMode oldMode = mode;
  // The event's own modifier state comes first; handleButtons() then overrides it when the event
  // is itself a press or release of shift or control.
  controlDown = event->wasCtrlDown();
  shiftDown = event->wasShiftDown();
  handleButtons(event);
  // Motion runs under the old mode, so the event that changes the mode is still handled as part of
  // the gesture it ends.
  handleMotion(event, oldMode, current, previous);
  const ViewerMode newMode = selectMode(event, oldMode);
  if (newMode != oldMode) setMode(newMode);
}

void
LxExaminerEventHandler::handleButtons(const SoEvent * event)
{
  if (event->isOfType(SoMouseButtonEvent::getClassTypeId())) {
    const SoMouseButtonEvent * button = static_cast<const SoMouseButtonEvent *>(event);
    const SbBool pressed = button->getState() == SoButtonEvent::DOWN;
    switch (button->getButton()) {
    case SoMouseButtonEvent::BUTTON1: button1Down = pressed; break;
    case SoMouseButtonEvent::BUTTON3: button3Down = pressed; break;
    case SoMouseButtonEvent::BUTTON4:
      // The wheel acts on the press alone, so one notch zooms once. A value of 0.1 scales by
      // e^0.1, about 1.105, and -0.1 undoes it exactly but for rounding.
      if (pressed) zoom(getCamera(), 0.1f);
      break;
    case SoMouseButtonEvent::BUTTON5:
      if (pressed) zoom(getCamera(), -0.1f);
      break;
    default: break;
    }
  } else if (event->isOfType(SoKeyboardEvent::getClassTypeId())) {
    const SoKeyboardEvent * key = static_cast<const SoKeyboardEvent *>(event);
    const SbBool pressed = key->getState() == SoButtonEvent::DOWN;
    switch (key->getKey()) {
    case SoKeyboardEvent::LEFT_SHIFT:
    case SoKeyboardEvent::RIGHT_SHIFT: shiftDown = pressed; break;
    case SoKeyboardEvent::LEFT_CONTROL:
    case SoKeyboardEvent::RIGHT_CONTROL: controlDown = pressed; break;
    default: break;
    }
  }
}

void
LxExaminerEventHandler::handleMotion(const SoEvent * event, ViewerMode oldMode, const SbVec2f & current,
                                     const SbVec2f & previous)
{
  if (event->isOfType(SoLocation2Event::getClassTypeId())) {
    switch (oldMode) {
    case ZOOMING: zoomByCursor(current, previous); break;
    case PANNING: pan(getCamera(), getGLAspectRatio(), panningPlane, current, previous); break;
    case ROTATING:
      // The log must take this position before spin() runs, since spin() reads entry 1 as the
      // previous one.
      addToLog(event->getPosition(), event->getTime());
      spin(current);
      break;
    default: break;
    }
  } else if (event->isOfType(SoMotion3Event::getClassTypeId())) {
    SoCamera * camera = getCamera();
    if (!camera) return;
    const SoMotion3Event * motion = static_cast<const SoMotion3Event *>(event);
    // The device reports its motion in the camera's frame. The translation is turned into world
    // space with the orientation from before the event, and the rotation is then applied ahead of
    // that same orientation, hence about the camera's own axes.
    const SbRotation orientation = camera->orientation.getValue();
    SbVec3f translation;
    orientation.multVec(motion->getTranslation(), translation);
    moveCameraBy(camera, translation);
    camera->orientation = motion->getRotation() * orientation;
  }
}

LxExaminerEventHandler::ViewerMode
LxExaminerEventHandler::selectMode(const SoEvent * event, ViewerMode oldMode)
{
  int held = (button1Down ? HELD_BUTTON1 : 0) | (button3Down ? HELD_BUTTON3 : 0) | (controlDown ? HELD_CONTROL : 0) |
             (shiftDown ? HELD_SHIFT : 0);
  // With button 3 movement off, button 3 without button 1 counts as nothing held, whatever the
  // modifiers, so a spin under way goes on.
  if (button3Down && !button1Down && !button3Movement) held = 0;
  switch (held) {
  case 0: return releaseMode(event, oldMode);
  case HELD_BUTTON1: return ROTATING;
  case HELD_BUTTON3:
  case HELD_BUTTON1 | HELD_CONTROL:
  case HELD_BUTTON1 | HELD_SHIFT: return PANNING;
  case HELD_BUTTON1 | HELD_BUTTON3:
  case HELD_BUTTON3 | HELD_CONTROL:
  case HELD_BUTTON1 | HELD_CONTROL | HELD_SHIFT: return ZOOMING;
  // Combinations not listed end the current mode. A modifier held alone is one of them, so
  // pressing shift or control stops a spin.
  default: return IDLE;
  }
}

// A quick release of a rotating drag leaves the camera spinning at the
// drag's speed, taken over the last three logged motions. Motions logged at
// one instant (or out of order) give no speed and so no spin.
LxExaminerEventHandler::ViewerMode
LxExaminerEventHandler::releaseMode(const SoEvent * event, ViewerMode oldMode)
{
  if (oldMode == SPINNING) return SPINNING;
  if (oldMode != ROTATING || !isAnimationEnabled() || logCount < 3) return IDLE;
  // A pointer that rested for 0.1 seconds or more before the release ends the drag without a spin.
  if ((event->getTime() - logTimes[0]).getValue() >= 0.1) return IDLE;
  const double dt = (logTimes[0] - logTimes[2]).getValue();
  if (dt <= 0.0 || dt >= 0.3 || !enableSpin.getValue()) return IDLE;
  const SbVec3f from = spinProjector->project(normalizedPosition(logPositions[2]));
  const SbVec3f to = spinProjector->project(lastPosition);
  SbRotation rotation = spinProjector->getRotation(from, to);
  // Inverted as in spin(): the camera turns against the pointer so that the scene appears to
  // follow it.
  rotation.invert();
  // Stores the turn for 0.2 seconds at the drag's speed, which preRender() scales by five times
  // the frame time. A turn of 0.1 radians in 0.04 seconds is scaled by 5 to 0.5 radians; a frame
  // of 0.02 seconds then turns by a tenth of that, 0.05 radians, which is the drag's 2.5 radians
  // per second.
  rotation.scaleAngle(float(0.2 / dt));
  SbVec3f axis;
  float angle = 0.0f;
  rotation.getValue(axis, angle);
  // Written as a negation so that an angle that is not a number is refused too.
  if (!(angle > 0.01f)) return IDLE;
  spinRotation = rotation;
  return SPINNING;
}

void
LxExaminerEventHandler::setMode(ViewerMode newMode)
{
  const ViewerMode oldMode = mode;
  if (newMode == oldMode) return;
  switch (newMode) {
  case ZOOMING: interactiveCountInc(); break;
  case PANNING: {
    SoCamera * camera = getCamera();
    // The plane through the focal point is fixed when the pan starts, and pan() uses it for the
    // whole drag. Without a camera a placeholder plane is set, and pan() does nothing.
    panningPlane = camera ? camera->getViewVolume(getGLAspectRatio()).getPlane(camera->focalDistance.getValue())
                          : SbPlane(SbVec3f(0.0f, 0.0f, 1.0f), 0.0f);
    interactiveCountInc();
    break;
  }
  case ROTATING:
    interactiveCountInc();
    // Entries of an earlier drag must not serve as the previous position of this one or add to its
    // release speed.
    clearLog();
    break;
  case SPINNING:
    interactiveCountInc();
    if (LxCameraControlKit * kit = getCameraControlKit()) kit->touch();
    break;
  default: break;
  }
  // The new mode was counted before the old one is dropped, so a change between two active modes
  // does not let this handler's share of the count fall to zero in between.
  if (oldMode != IDLE) interactiveCountDec();
  mode = newMode;
  // Touched only after the mode is stored, so whatever reacts to the notification finds
  // isAnimating() FALSE.
  if (newMode == IDLE) touch();
}

void
LxExaminerEventHandler::addToLog(const SbVec2s & position, const SbTime & time)
{
  // A repeated position is not logged, so entry 0 keeps the time at which the pointer first got
  // there.
  if (logCount > 0 && position == logPositions[0]) {
    SoDebugError::postInfo("LxExaminerEventHandler::addToLog", "got position already!");
    return;
  }
  // Entries run from newest to oldest: shifting from the end up frees entry 0, and the oldest
  // drops out once the log is full.
  for (int i = LOG_SIZE - 1; i > 0; --i) {
    logPositions[i] = logPositions[i - 1];
    logTimes[i] = logTimes[i - 1];
  }
  logPositions[0] = position;
  logTimes[0] = time;
  if (logCount < LOG_SIZE) ++logCount;
}

void
LxExaminerEventHandler::clearLog()
{
  logCount = 0;
}

void
LxExaminerEventHandler::spin(const SbVec2f & current)
{
  // The first motion of a drag has no earlier position to turn from.
  if (logCount < 2) return;
  // This projection is made for its side effect: it sets the point from which
  // projectAndGetRotation() measures the turn.
  spinProjector->project(normalizedPosition(logPositions[1]));
  reorientCamera(spinProjector->projectAndGetRotation(current).inverse());
}

void
LxExaminerEventHandler::reorientCamera(const SbRotation & rotation)
{
  SoCamera * camera = getCamera();
  if (!camera) return;
  const float focal = camera->focalDistance.getValue();
  const SbVec3f before = viewDirection(camera);
  camera->orientation = rotation * camera->orientation.getValue();
  const SbVec3f after = viewDirection(camera);
  // The focal point stays: the eye moves by f (v - v').
  moveCameraBy(camera, (before - after) * focal);
}

void
LxExaminerEventHandler::preRender(SoGLRenderAction *)
{
  const SbTime now = SbTime::getTimeOfDay();
  const double dt = (now - lastRenderTime).getValue();
  // Updated at renders without a spin too, so the first step of a spin covers just the time since
  // the last render.
  lastRenderTime = now;
  if (mode != SPINNING) return;
  SbRotation step = spinRotation;
  step.scaleAngle(float(dt * 5.0));
  reorientCamera(step);
}

void
LxExaminerEventHandler::zoom(SoCamera * camera, float value)
{
  if (!camera) return;
  const float factor = float(std::exp(double(value)));
  if (camera->isOfType(SoOrthographicCamera::getClassTypeId())) {
    SoOrthographicCamera * ortho = static_cast<SoOrthographicCamera *>(camera);
    // Moving the eye would not change the size of things in an orthographic view, so the height is
    // scaled and position and focal distance stay.
    ortho->height = ortho->height.getValue() * factor;
    return;
  }
  static SbBool warned = FALSE;
  if (!warned && !camera->isOfType(SoPerspectiveCamera::getClassTypeId()) &&
      camera->getTypeId().getName() != SbName("FrustumCamera")) {
    warned = TRUE;
    SoDebugError::postWarning("LxCameraControlKit::zoom",
                              "Unknown camera type, will zoom by moving position, but this might not be correct.");
  }
  const float focal = camera->focalDistance.getValue();
  const float newFocal = clampZoom(focal * factor);
  // The eye backs off by exactly what the focal distance gains, which keeps the focal point still:
  // from 10 with a value of 0.1, the new distance is about 11.05 and the eye moves back 1.05.
  const SbVec3f back = -viewDirection(camera) * (newFocal - focal);
  const SbVec3f newPosition = camera->position.getValue() + back;
  const float distance = newPosition.length();
  // Beyond this length the squared distance no longer fits a float. The zoom is dropped before
  // either the eye or the focal distance has changed, so the two stay in step.
  if (distance > std::sqrt(FLT_MAX)) {
    SoDebugError::postWarning("LxCameraControlKit::zoom", "zoomed too far (distance to origo==%f (%e))", distance,
                              distance);
    return;
  }
  moveCameraBy(camera, back);
  camera->focalDistance = newFocal;
}

void
LxExaminerEventHandler::zoomByCursor(const SbVec2f & current, const SbVec2f & previous)
{
  // Only vertical movement counts. Dragging up by a tenth of the view gives a value of 2, a factor
  // of about 7.4.
  zoom(getCamera(), (current[1] - previous[1]) * 20.0f);
}

void
LxExaminerEventHandler::pan(SoCamera * camera, float aspectRatio, const SbPlane & plane, const SbVec2f & current,
                            const SbVec2f & previous)
{
  if (!camera || current == previous) return;
  const SbViewVolume volume = camera->getViewVolume(aspectRatio);
  SbLine currentLine, previousLine;
  volume.projectPointToLine(current, currentLine);
  volume.projectPointToLine(previous, previousLine);
  SbVec3f currentPoint, previousPoint;
  // A pointer line that does not meet the plane gives no point to hold on to, so that motion is
  // skipped.
  if (!plane.intersect(currentLine, currentPoint) || !plane.intersect(previousLine, previousPoint)) return;
  // The eye moves opposite to the pointer, which keeps the grabbed point of the plane under it.
  moveCameraBy(camera, previousPoint - currentPoint);
}

// The pick goes through the kit's own camera, so its points are relative to
// the eye's frame of reference: for a UTMCamera, to its "utmposition", which
// is added back in double precision before the distance is taken.
void
LxExaminerEventHandler::resetCameraFocalDistance(const SbViewportRegion & viewport)
{
  LxCameraControlKit * kit = getCameraControlKit();
  SoCamera * camera = getCamera();
  if (!kit || !camera) return;
  SoNode * scene = kit->getPart("scene", TRUE);
  const SbBool utm = cameracontrol::isUTMCamera(camera);
  const SbVec3d offset = utm ? static_cast<UTMCamera *>(camera)->utmposition.getValue() : SbVec3d(0.0, 0.0, 0.0);
  const SbVec3d eye = utm ? offset : SbVec3d(camera->position.getValue());

  SoRayPickAction pick(viewport);
  const SbVec2s size = viewport.getViewportSizePixels();
  pick.setPoint(SbVec2s(short(size[0] / 2), short(size[1] / 2)));
  pick.apply(kit);
  if (const SoPickedPoint * picked = pick.getPickedPoint()) {
    const SbVec3d point = SbVec3d(picked->getPoint()) + offset;
    camera->focalDistance = float((eye - point).length());
    return;
  }
  // With nothing under the centre of the view, half the diagonal of the scene's box is used: a box
  // of 2 by 3 by 6 has a diagonal of 7 and gives 3.5. A box without volume, as for an empty scene,
  // leaves the focal distance as it was.
  SoGetBoundingBoxAction boxAction(viewport);
  boxAction.apply(scene);
  const SbBox3f box = boxAction.getBoundingBox();
  if (!box.hasVolume()) return;
  float dx, dy, dz;
  box.getSize(dx, dy, dz);
  camera->focalDistance = 0.5f * std::sqrt(dx * dx + dy * dy + dz * dz);
}
