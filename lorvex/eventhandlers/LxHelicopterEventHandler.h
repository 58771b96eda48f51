#ifndef LORVEX_LXHELICOPTEREVENTHANDLER_H
#define LORVEX_LXHELICOPTEREVENTHANDLER_H

#include <Inventor/SbVec2s.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <lorvex/eventhandlers/LxEventHandler.h>

// Flies the kit's camera like a helicopter. While a mouse button is held the
// camera moves and turns at every pulse, at a rate set by how far the pointer
// has gone from where the button went down: button 1 flies forwards and
// backwards and turns left and right, button 2 turns and tilts, button 3
// slides sideways and up and down. Any button release lands. A UTMCamera
// flies through its double-precision "utmposition". No event is ever marked
// handled.
class LORVEX_DLL_API LxHelicopterEventHandler : public LxEventHandler {
  typedef LxEventHandler inherited;
  SO_NODE_HEADER(LxHelicopterEventHandler);

public:
  SoSFFloat speed;
  // Turns the camera upright to the kit's "viewUp" after every turning pulse.
  SoSFBool resetRoll;

  static void initClass();
  LxHelicopterEventHandler();

  void handleEvent(SoHandleEventAction * action) override;
  // One step of the flight under way, if any.
  void pulse() override;
  // TRUE from the press that starts a flight to the release that ends it.
  SbBool isAnimating() override;

protected:
  ~LxHelicopterEventHandler() override;
  // Moves the camera by displacement times "speed" and the current velocity.
  void moveCamera(const SbVec3f & displacement, SbBool inCameraCoordinates);

private:
  // Which way a fly flight has moved first.
  enum DirectionLock { UNLOCKED = 0, MOVED_BACKWARDS = 1, MOVED_FORWARDS = 2 };

  void startFlight(int button, const SbVec2s & position);
  void endFlight();
  void fly(int dx, int dy, float width, float height);
  void turn(int dx, int dy, float width, float height);
  void slide(int dx, int dy, float width, float height);
  void uprightCamera();

  // The button that started the flight under way, 0 on the ground.
  int flight = 0;
  DirectionLock lock = UNLOCKED;
  SbVec2s pressPosition;
  SbVec2s currentPosition;
  float velocity = 0.0f;
};

#endif
