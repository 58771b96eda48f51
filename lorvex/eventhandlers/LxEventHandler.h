#ifndef LORVEX_LXEVENTHANDLER_H
#define LORVEX_LXEVENTHANDLER_H

#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class LxCameraControlKit;
class LxEventHandlerP;
class SoCamera;
class SoSensor;

// The base of the camera event handlers. A handler is not placed in a
// scene: an LxCameraControlKit holds it in its "eventHandler" field, passes
// it the viewport before each render and each event, calls preRender at
// every GL render and handleEvent for every event the kit does not consume,
// and the handler turns, moves and zooms the kit's camera. A handler that
// has left its kit, or outlived it, has no camera and changes nothing.
class LORVEX_DLL_API LxEventHandler : public SoNode {
  typedef SoNode inherited;
  SO_NODE_ABSTRACT_HEADER(LxEventHandler);

public:
  static void initClass();

  // NULL detaches the handler from its kit.
  void setCameraControlKit(LxCameraControlKit * kit);
  LxCameraControlKit * getCameraControlKit() const;
  void setViewportRegion(const SbViewportRegion & viewport);
  // 100 x 100 pixels until the kit passes one.
  const SbViewportRegion & getViewportRegion() const;
  float getGLAspectRatio() const;
  SbVec2s getGLSize() const;
  // Runs pulse() at the timer's default interval while enabled.
  void enablePulse(SbBool on);

  virtual void preRender(SoGLRenderAction * action);
  virtual void pulse();
  virtual SbBool isAnimating();
  virtual void resetCameraFocalDistance(const SbViewportRegion & viewport);

protected:
  LxEventHandler();
  ~LxEventHandler() override;

  // The kit's "camera" part, made if needed; NULL without a kit.
  SoCamera * getCamera();
  SbVec3f getViewUp() const;
  // A pointer position in pixels as a share of the viewport: (0, 0) at the
  // lower left pixel, (1, 1) at the upper right one.
  SbVec2f normalizedPosition(const SbVec2s & pixels) const;
  SbBool isAnimationEnabled() const;
  void interactiveCountInc();
  void interactiveCountDec();
  // Turn the camera about one of its own axes: yaw about x, pitch about y
  // and roll about z, counter-clockwise for positive angles (the
  // helicopter relies on these axes).
  void yawCamera(float angle);
  void pitchCamera(float angle);
  void rollCamera(float angle);

private:
  static void pulse_cb(void * data, SoSensor * sensor);
  void turnCamera(const SbVec3f & axis, float angle);

  LxEventHandlerP * pimpl;
};

#endif
