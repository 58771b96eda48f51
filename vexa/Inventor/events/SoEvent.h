#ifndef VEXA_SOEVENT_H
#define VEXA_SOEVENT_H

#include <Inventor/SbTime.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SoType.h>

class SbViewportRegion;

// The root of the input events a host hands to a scene graph. An event
// carries the time it happened (the clock's time when made, unless set),
// the pointer position in window pixels counted from the window's lower
// left pixel with y up (hosts with y-down windows flip y), and the state
// of the modifier keys.
class VEXA_DLL_API SoEvent {
public:
  SoEvent();
  virtual ~SoEvent();

  static SoType getClassTypeId();
  virtual SoType getTypeId() const;
  SbBool isOfType(SoType type) const;

  static void initClass();
  // Registers SoEvent and every event class of Vexa.
  static void initClasses();

  void setTime(const SbTime & t) { timestamp = t; }
  const SbTime & getTime() const { return timestamp; }

  void setPosition(const SbVec2s & p) { position = p; }
  const SbVec2s & getPosition() const { return position; }
  // The position relative to the viewport's origin.
  SbVec2s getPosition(const SbViewportRegion & vpRgn) const;
  // That position divided by the viewport's size: (0, 0) at its lower
  // left, (1, 1) at its upper right.
  SbVec2f getNormalizedPosition(const SbViewportRegion & vpRgn) const;

  void setShiftDown(const SbBool isDown) { shiftDown = isDown; }
  void setCtrlDown(const SbBool isDown) { ctrlDown = isDown; }
  void setAltDown(const SbBool isDown) { altDown = isDown; }
  SbBool wasShiftDown() const { return shiftDown; }
  SbBool wasCtrlDown() const { return ctrlDown; }
  SbBool wasAltDown() const { return altDown; }

private:
  static void atexit_cleanup();

  static SoType classTypeId;

  SbTime timestamp;
  SbVec2s position{0, 0};
  SbBool shiftDown = FALSE;
  SbBool ctrlDown = FALSE;
  SbBool altDown = FALSE;
};

#endif
