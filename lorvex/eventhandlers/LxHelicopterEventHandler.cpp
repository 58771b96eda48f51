#include <lorvex/eventhandlers/LxHelicopterEventHandler.h>

#include <Inventor/SbRotation.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/events/SoMouseButtonEvent.h>
#include <Inventor/nodes/SoCamera.h>
#include <lorvex/misc/cameracontrol.h>
#include <lorvex/nodekits/LxCameraControlKit.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Pixels the pointer must cross back over the press point before a flight
// that has moved one way moves the other: it keeps a hand that drifts a
// little from reversing the flight.
const int DEAD_BAND = 20;

// Radians a turning pulse turns per window width (or height) of pointer offset.
const float TURN_RATE = 0.1f;

} // namespace

SO_NODE_SOURCE(LxHelicopterEventHandler)

void
LxHelicopterEventHandler::initClass()
{
  SO_NODE_INIT_CLASS(LxHelicopterEventHandler, LxEventHandler, "LxEventHandler");
}

LxHelicopterEventHandler::LxHelicopterEventHandler()
{
  SO_NODE_CONSTRUCTOR(LxHelicopterEventHandler);
  SO_NODE_ADD_FIELD(speed, (1.0f));
  SO_NODE_ADD_FIELD(resetRoll, (TRUE));
}

LxHelicopterEventHandler::~LxHelicopterEventHandler() = default;

SbBool
LxHelicopterEventHandler::isAnimating()
{
  return flight != 0;
}

void
LxHelicopterEventHandler::handleEvent(SoHandleEventAction * action)
{
  const SoEvent * event = action->getEvent();
  currentPosition = event->getPosition();
  if (flight != 0) {
    if (SoMouseButtonEvent::isButtonReleaseEvent(event, SoMouseButtonEvent::ANY)) endFlight();
    return;
  }
  const SoMouseButtonEvent::Button buttons[] = {SoMouseButtonEvent::BUTTON1, SoMouseButtonEvent::BUTTON2,
                                                SoMouseButtonEvent::BUTTON3};
  for (SoMouseButtonEvent::Button button : buttons) {
    if (SoMouseButtonEvent::isButtonPressEvent(event, button)) {
      startFlight(int(button), event->getPosition());
      return;
    }
  }
}

void
LxHelicopterEventHandler::startFlight(int button, const SbVec2s & position)
{
  flight = button;
  enablePulse(TRUE);
  pressPosition = position;
}

// Touching the handler notifies the kit, so the host redraws the landed view.
void
LxHelicopterEventHandler::endFlight()
{
  flight = 0;
  enablePulse(FALSE);
  lock = UNLOCKED;
  touch();
}

// Offsets are taken over the whole window, not the viewport, so that a
// flight feels the same in every sub-view of one window.
void
LxHelicopterEventHandler::pulse()
{
  const SbVec2s window = getViewportRegion().getWindowSize();
  const float width = float(window[0]);
  const float height = float(window[1]);
  const int dx = int(currentPosition[0]) - int(pressPosition[0]);
  const int dy = int(pressPosition[1]) - int(currentPosition[1]);
  switch (flight) {
  case 1: fly(dx, dy, width, height); break;
  case 2: turn(dx, dy, width, height); break;
  case 3: slide(dx, dy, width, height); break;
  default: break;
  }
}

// dy > 0 (pointer below the press point) flies backwards along the line of
// sight, at a speed that grows with the square of the offset.
void
LxHelicopterEventHandler::fly(int dx, int dy, float width, float height)
{
  if (dy > 0 && lock == MOVED_FORWARDS) dy = std::max(dy - DEAD_BAND, 0);
  if (dy < 0 && lock == MOVED_BACKWARDS) dy = std::min(dy + DEAD_BAND, 0);
  if (dx == 0 && dy == 0) return;
  velocity = float(std::abs(dy)) / height;
  moveCamera(SbVec3f(0.0f, 0.0f, float(dy)), TRUE);
  if (lock == UNLOCKED && dy != 0) lock = dy > 0 ? MOVED_BACKWARDS : MOVED_FORWARDS;
  pitchCamera(-float(dx) / width * TURN_RATE);
  uprightCamera();
}

void
LxHelicopterEventHandler::turn(int dx, int dy, float width, float height)
{
  if (dx == 0 && dy == 0) return;
  pitchCamera(-float(dx) / width * TURN_RATE);
  yawCamera(-float(dy) / height * TURN_RATE);
  uprightCamera();
}

void
LxHelicopterEventHandler::slide(int dx, int dy, float width, float height)
{
  if (dx == 0 && dy == 0) return;
  const float x = float(dx) / width;
  const float y = float(dy) / height;
  velocity = std::sqrt(x * x + y * y);
  moveCamera(SbVec3f(float(dx), -float(dy), 0.0f), TRUE);
}

void
LxHelicopterEventHandler::uprightCamera()
{
  if (!resetRoll.getValue()) return;
  if (LxCameraControlKit * kit = getCameraControlKit()) kit->resetCameraRoll();
}

void
LxHelicopterEventHandler::moveCamera(const SbVec3f & displacement, SbBool inCameraCoordinates)
{
  if (displacement.length() == 0.0f) return;
  const float step = speed.getValue() * velocity;
  if (step == 0.0f) return;
  SoCamera * camera = getCamera();
  if (!camera) return;
  SbVec3f world = displacement;
  if (inCameraCoordinates) camera->orientation.getValue().multVec(displacement, world);
  cameracontrol::moveCameraBy(camera, SbVec3d(world) * double(step));
}
