#ifndef LORVEX_LXEXAMINEREVENTHANDLER_H
#define LORVEX_LXEXAMINEREVENTHANDLER_H

#include <Inventor/SbPlane.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbTime.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/fields/SoSFBool.h>
#include <lorvex/eventhandlers/LxEventHandler.h>

class SbSphereSheetProjector;
class SoEvent;

// The camera control kit's default handler: button 1 turns the camera about
// its focal point (and a quick release leaves it spinning), button 3 or
// button 1 with shift or control pans in the focal plane, buttons 1 and 3 or
// a wheel zoom, and 3D-motion devices move and turn the camera. A UTMCamera
// moves through its double-precision "utmposition". No event is ever marked
// handled, so the scene still sees every one.
class LORVEX_DLL_API LxExaminerEventHandler : public LxEventHandler {
  typedef LxEventHandler inherited;
  SO_NODE_HEADER(LxExaminerEventHandler);

public:
  enum ViewerMode { IDLE = 0, ZOOMING = 2, PANNING = 3, ROTATING = 4, SPINNING = 5 };

  SoSFBool enableSpin;

  static void initClass();
  LxExaminerEventHandler();

  void handleEvent(SoHandleEventAction * action) override;
  void preRender(SoGLRenderAction * action) override;
  SbBool isAnimating() override;
  void resetCameraFocalDistance(const SbViewportRegion & viewport) override;

  ViewerMode getMode() const { return mode; }

protected:
  ~LxExaminerEventHandler() override;
  // The focal distance a zoom ends on; a subclass may keep it in bounds.
  virtual float clampZoom(float focalDistance);
  // When off, button 3 alone does nothing.
  void enableButton3Movement(SbBool on);

private:
  enum { LOG_SIZE = 16 };

  void handleButtons(const SoEvent * event);
  void handleMotion(const SoEvent * event, ViewerMode oldMode, const SbVec2f & current, const SbVec2f & previous);
  ViewerMode selectMode(const SoEvent * event, ViewerMode oldMode);
  ViewerMode releaseMode(const SoEvent * event, ViewerMode oldMode);
  void setMode(ViewerMode newMode);
  void reorientCamera(const SbRotation & rotation);
  void spin(const SbVec2f & current);
  void zoom(SoCamera * camera, float value);
  void zoomByCursor(const SbVec2f & current, const SbVec2f & previous);
  void pan(SoCamera * camera, float aspectRatio, const SbPlane & plane, const SbVec2f & current,
           const SbVec2f & previous);
  void clearLog();
  void addToLog(const SbVec2s & position, const SbTime & time);

  SbVec2f lastPosition;
  SbPlane panningPlane;
  SbSphereSheetProjector * spinProjector;
  SbRotation spinRotation;
  SbVec2s * logPositions;
  SbTime * logTimes;
  int logCount = 0;
  SbBool button1Down = FALSE;
  SbBool button3Down = FALSE;
  SbBool controlDown = FALSE;
  SbBool shiftDown = FALSE;
  SbTime lastRenderTime;
  ViewerMode mode = IDLE;
  SbBool button3Movement = TRUE;
};

#endif
