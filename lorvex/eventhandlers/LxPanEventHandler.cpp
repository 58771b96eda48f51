#include <lorvex/eventhandlers/LxPanEventHandler.h>

#include <Inventor/SbLine.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/events/SoLocation2Event.h>
#include <Inventor/events/SoMouseButtonEvent.h>
#include <lorvex/misc/cameracontrol.h>
#include <lorvex/nodes/UTMCamera.h>

#include <cmath>

class LxPanEventHandlerP {
public:
  // Normalised; follows the pointer motions only.
  SbVec2f lastPosition{0.0f, 0.0f};
  SbBool button1Down = FALSE;
  SbBool button2Down = FALSE;
  SbBool button3Down = FALSE;
};

namespace {

UTMCamera *
asUTMCamera(SoCamera * camera)
{
  return camera && cameracontrol::isUTMCamera(camera) ? static_cast<UTMCamera *>(camera) : nullptr;
}

} // namespace

SO_NODE_SOURCE(LxPanEventHandler)

void
LxPanEventHandler::initClass()
{
  SO_NODE_INIT_CLASS(LxPanEventHandler, LxEventHandler, "LxEventHandler");
}

LxPanEventHandler::LxPanEventHandler() : pimpl(new LxPanEventHandlerP)
{
  SO_NODE_CONSTRUCTOR(LxPanEventHandler);
  SO_NODE_ADD_FIELD(zoomSpeed, (0.2f));
}

LxPanEventHandler::~LxPanEventHandler()
{
  delete pimpl;
}

void
LxPanEventHandler::handleEvent(SoHandleEventAction * action)
{
  const SoEvent * event = action->getEvent();
  if (event->isOfType(SoMouseButtonEvent::getClassTypeId())) {
    handleButton(static_cast<const SoMouseButtonEvent *>(event));
  } else if (event->isOfType(SoLocation2Event::getClassTypeId())) {
    handleMotion(static_cast<const SoLocation2Event *>(event));
  }
}

// The wheel zooms on its press and again on its release.
void
LxPanEventHandler::handleButton(const SoMouseButtonEvent * event)
{
  const SbBool pressed = event->getState() == SoButtonEvent::DOWN;
  switch (event->getButton()) {
  case SoMouseButtonEvent::BUTTON1: pimpl->button1Down = pressed; break;
  case SoMouseButtonEvent::BUTTON2: pimpl->button2Down = pressed; break;
  case SoMouseButtonEvent::BUTTON3: pimpl->button3Down = pressed; break;
  case SoMouseButtonEvent::BUTTON4: zoom(1.0f + zoomSpeed.getValue()); break;
  case SoMouseButtonEvent::BUTTON5: zoom(1.0f - zoomSpeed.getValue()); break;
  default: break;
  }
}

// Buttons held together all act on the same motion, in the order pan,
// spin, zoom.
void
LxPanEventHandler::handleMotion(const SoLocation2Event * event)
{
  const SbVec2f previous = pimpl->lastPosition;
  const SbVec2f current = normalizedPosition(event->getPosition());
  pimpl->lastPosition = current;
  if (pimpl->button1Down) pan(current, previous);
  if (pimpl->button2Down) spin(current, previous);
  if (pimpl->button3Down) zoom(current, previous);
}

// With the camera at its single-precision origin and its elevation h, the
// pointer lines meet the plane z = h at the mirror images, through the eye,
// of the ground points (z = -h in the camera's frame) under the pointer.
// Moving the eye by the difference of the mirror points therefore brings
// the grabbed ground point under the pointer again, horizontally only.
void
LxPanEventHandler::pan(const SbVec2f & current, const SbVec2f & previous)
{
  UTMCamera * camera = asUTMCamera(getCamera());
  if (!camera || current == previous) return;
  const SbVec3d eye = camera->utmposition.getValue();
  const SbPlane mirror(SbVec3f(0.0f, 0.0f, 1.0f), float(eye[2]));
  const SbViewVolume volume = camera->getViewVolume(getGLAspectRatio());
  SbLine currentLine, previousLine;
  volume.projectPointToLine(current, currentLine);
  volume.projectPointToLine(previous, previousLine);
  SbVec3f currentPoint, previousPoint;
  if (!mirror.intersect(currentLine, currentPoint) || !mirror.intersect(previousLine, previousPoint)) return;
  camera->utmposition = eye + SbVec3d(currentPoint - previousPoint);
}

void
LxPanEventHandler::spin(const SbVec2f & current, const SbVec2f & previous)
{
  SoCamera * camera = getCamera();
  if (camera) cameracontrol::cameraSpin(camera, current - previous, getViewUp());
}

// Dragging up by the whole view scales the focal distance by e^20.
void
LxPanEventHandler::zoom(const SbVec2f & current, const SbVec2f & previous)
{
  zoom(float(std::exp(double(current[1] - previous[1]) * 20.0)));
}

// A factor of 0 or less (a "zoomSpeed" of 1 or more on the way in) would
// collapse the focal distance or turn the view inside out; such a zoom, and
// one that would leave the focal distance without a finite value, is not
// made.
void
LxPanEventHandler::zoom(float factor)
{
  UTMCamera * camera = asUTMCamera(getCamera());
  if (!camera || !(factor > 0.0f)) return;
  const float focal = camera->focalDistance.getValue();
  const float newFocal = focal * factor;
  if (!std::isfinite(newFocal)) return;
  SbVec3f sight;
  camera->orientation.getValue().multVec(SbVec3f(0.0f, 0.0f, -1.0f), sight);
  camera->utmposition = camera->utmposition.getValue() - SbVec3d(sight) * double(newFocal - focal);
  camera->focalDistance = newFocal;
}
