#ifndef LORVEX_CAMERACONTROL_H
#define LORVEX_CAMERACONTROL_H

// Moving and turning cameras for the camera control kit and the event
// handlers; internal to the library. Every function treats a UTMCamera
// apart: its world position is its double-precision "utmposition", which is
// read and written instead of "position".

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3d.h>

class SbRotation;
class SbVec2f;
class SbVec3f;
class SoCamera;
class SoNode;
class SoSensor;

namespace cameracontrol {

// Turns the camera about its line of sight until its up axis lies in the
// plane of up and the line of sight, on up's side. Nothing happens without
// a camera, for a zero up, or when the camera looks almost along up. The
// write does not notify: callers change the camera with notification in the
// same step.
void cameraResetRoll(SoCamera * camera, const SbVec3f & up);

// Orbits the camera about its focal point by a pointer drag of delta, in
// normalised units of the view; refused when it would turn the camera's up
// axis away from up.
void cameraSpin(SoCamera * camera, const SbVec2f & delta, const SbVec3f & up);

// Moves the camera to the end pose over duration seconds of Vexa's clock,
// eased in and out along a cosine, at every tick of a timer. A duration of 0
// or less jumps at once. A new move of a moving camera starts over from its
// current pose. The camera is kept referenced while it moves.
void cameraMoveAnimated(SoCamera * camera, const SbVec3d & endPosition, const SbRotation & endOrientation,
                        float duration);
SbBool cameraIsAnimating(SoCamera * camera);

// TRUE for a UTMCamera, which moves through "utmposition".
SbBool isUTMCamera(const SoNode * camera);

void cameraSetPosition(SoCamera * camera, const SbVec3d & position);
void cameraSetPosition(SoCamera * camera, const SbVec3f & position);
SbVec3d cameraGetPosition(SoCamera * camera);
// Adds displacement to the position, in double precision for a UTMCamera.
void moveCameraBy(SoCamera * camera, const SbVec3d & displacement);

// The timer callback of a move; data is the move's record.
void cameraAnimationTick(void * data, SoSensor * sensor);

} // namespace cameracontrol

#endif
