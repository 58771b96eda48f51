/*
 * Holds the state that every camera handler shares (the kit, the viewport, the pulse timer and the
 * interaction count) and offers subclasses the camera operations built on it. The camera is
 * fetched from the kit at each use and not kept, so a handler whose kit has been set to null
 * simply finds no camera. The three axis turns all go through turnCamera(), while timer ticks
 * reach the virtual pulse() through pulse_cb(). The virtual hooks do nothing here, so a subclass
 * overrides just those it needs.
 */
#include <lorvex/eventhandlers/LxEventHandler.h>

#include <Inventor/SbRotation.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/sensors/SoTimerSensor.h>
#include <lorvex/nodekits/LxCameraControlKit.h>

#include <algorithm>

class LxEventHandlerP {
public:
  // The kit holds the handler, not the reverse: not referenced.
  LxCameraControlKit * kit = nullptr;
  SoTimerSensor * pulseTimer = nullptr;
  SbBool pulseEnabled = FALSE;
  int interactiveCount = 0;
  SbViewportRegion viewport{100, 100};
};

SO_NODE_ABSTRACT_SOURCE(LxEventHandler)

void
LxEventHandler::initClass()
{
  SO_NODE_INIT_ABSTRACT_CLASS(LxEventHandler, SoNode, "Node");
}

LxEventHandler::LxEventHandler() : pimpl(new LxEventHandlerP)
{
  SO_NODE_CONSTRUCTOR(LxEventHandler);
  pimpl->pulseTimer = new SoTimerSensor(&LxEventHandler::pulse_cb, this);
}

LxEventHandler::~LxEventHandler()
{
  // The timer goes first: its pointer lives in the private object, and deleting it unschedules it,
  // so no tick can reach a handler that is gone.
  delete pimpl->pulseTimer;
  delete pimpl;
}

void
LxEventHandler::setCameraControlKit(LxCameraControlKit * kit)
{
  pimpl->kit = kit;
}

LxCameraControlKit *
LxEventHandler::getCameraControlKit() const
{
  return pimpl->kit;
}

void
LxEventHandler::setViewportRegion(const SbViewportRegion & viewport)
{
  pimpl->viewport = viewport;
}

const SbViewportRegion &
LxEventHandler::getViewportRegion() const
{
  return pimpl->viewport;
}

float
LxEventHandler::getGLAspectRatio() const
{
  return pimpl->viewport.getViewportAspectRatio();
}

SbVec2s
LxEventHandler::getGLSize() const
{
  return pimpl->viewport.getViewportSizePixels();
}

void
LxEventHandler::enablePulse(SbBool on)
{
  // Only a change of state touches the timer, so repeated calls with the same value have no effect
  // and calls do not nest: one FALSE ends the pulses however many TRUE calls came before.
  if (on && !pimpl->pulseEnabled) {
    pimpl->pulseEnabled = TRUE;
    pimpl->pulseTimer->schedule();
  } else if (!on && pimpl->pulseEnabled) {
    pimpl->pulseEnabled = FALSE;
    pimpl->pulseTimer->unschedule();
  }
}

void
LxEventHandler::preRender(SoGLRenderAction *)
{
}

void
LxEventHandler::pulse()
{
}

SbBool
LxEventHandler::isAnimating()
{
  return FALSE;
}

void
LxEventHandler::resetCameraFocalDistance(const SbViewportRegion &)
{
}

SoCamera *
LxEventHandler::getCamera()
{
  if (!pimpl->kit) return nullptr;
  return static_cast<SoCamera *>(pimpl->kit->getPart("camera", TRUE));
}

SbVec3f
LxEventHandler::getViewUp() const
{
  return pimpl->kit ? pimpl->kit->viewUp.getValue() : SbVec3f(0.0f, 1.0f, 0.0f);
}

SbVec2f
LxEventHandler::normalizedPosition(const SbVec2s & pixels) const
{
  const SbVec2s size = getGLSize();
  // Dividing by size - 1 puts the last pixel at exactly 1: in a viewport 100 pixels wide, pixel 99
  // gives 99 / 99. The lower bound of 1 prevents a division by zero in a viewport one pixel wide.
  // Positions outside the viewport are not clamped and give values below 0 or above 1.
  return SbVec2f(float(pixels[0]) / float(std::max(size[0] - 1, 1)),
                 float(pixels[1]) / float(std::max(size[1] - 1, 1)));
}

SbBool
LxEventHandler::isAnimationEnabled() const
{
  return TRUE;
}

void
LxEventHandler::interactiveCountInc()
{
  ++pimpl->interactiveCount;
}

void
LxEventHandler::interactiveCountDec()
{
  --pimpl->interactiveCount;
}

void
LxEventHandler::yawCamera(float angle)
{
  turnCamera(SbVec3f(1.0f, 0.0f, 0.0f), angle);
}

void
LxEventHandler::pitchCamera(float angle)
{
  turnCamera(SbVec3f(0.0f, 1.0f, 0.0f), angle);
}

void
LxEventHandler::rollCamera(float angle)
{
  turnCamera(SbVec3f(0.0f, 0.0f, 1.0f), angle);
}

// The turn comes first, so it is about the axis in the camera's own frame.
void
LxEventHandler::turnCamera(const SbVec3f & axis, float angle)
{
  SoCamera * camera = getCamera();
  if (!camera) return;
  camera->orientation = SbRotation(axis, angle) * camera->orientation.getValue();
}

void
LxEventHandler::pulse_cb(void * data, SoSensor *)
{
  LxEventHandler * handler = static_cast<LxEventHandler *>(data);
  // A tick that comes while pulses are switched off is dropped.
  if (handler->pimpl->pulseEnabled) handler->pulse();
}
