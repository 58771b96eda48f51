#ifndef LORVEX_LXPANEVENTHANDLER_H
#define LORVEX_LXPANEVENTHANDLER_H

#include <Inventor/SbVec2f.h>
#include <Inventor/fields/SoSFFloat.h>
#include <lorvex/eventhandlers/LxEventHandler.h>

class LxPanEventHandlerP;
class SoLocation2Event;
class SoMouseButtonEvent;

// Navigates a UTMCamera over terrain as over a map: a button-1 drag pans
// the camera horizontally, keeping the ground under the pointer; a button-2
// drag spins it about its focal point; a button-3 drag and the wheel zoom
// along the line of sight. Panning and zooming move only the camera's
// double-precision "utmposition" and leave other cameras alone; the spin
// works on any camera. No event is ever marked handled.
class LORVEX_DLL_API LxPanEventHandler : public LxEventHandler {
  typedef LxEventHandler inherited;
  SO_NODE_HEADER(LxPanEventHandler);

public:
  // The share by which one wheel event changes the focal distance.
  SoSFFloat zoomSpeed;

  static void initClass();
  LxPanEventHandler();

  void handleEvent(SoHandleEventAction * action) override;

protected:
  ~LxPanEventHandler() override;

  // Each takes the current and the previous normalised pointer position.
  void pan(const SbVec2f & current, const SbVec2f & previous);
  void spin(const SbVec2f & current, const SbVec2f & previous);
  void zoom(const SbVec2f & current, const SbVec2f & previous);
  // Scales the focal distance by factor, keeping the focal point.
  void zoom(float factor);

private:
  void handleButton(const SoMouseButtonEvent * event);
  void handleMotion(const SoLocation2Event * event);

  LxPanEventHandlerP * pimpl;
};

#endif
