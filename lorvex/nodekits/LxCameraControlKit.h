#ifndef LORVEX_LXCAMERACONTROLKIT_H
#define LORVEX_LXCAMERACONTROLKIT_H

#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodekits/SoBaseKit.h>
#include <Inventor/nodekits/SoSubKit.h>
#include <lorvex/LorvexBasic.h>

class LxCameraControlKitP;
class SbMatrix;
class SoCamera;
class SoEvent;

// The kit an application navigates its scene with: under a private
// separator it holds the camera, a headlight along the view and the scene,
// in that order. It drives a camera event handler (an examiner unless the
// application sets another), answers the 'v' key with a view-all, and keeps
// the near and far planes fitted to the scene after every burst of changes
// under "camera" or "scene". A UTMCamera is moved and fitted through its
// double-precision position.
class LORVEX_DLL_API LxCameraControlKit : public SoBaseKit {
  typedef SoBaseKit inherited;
  SO_KIT_HEADER(LxCameraControlKit);
  SO_KIT_CATALOG_ENTRY_HEADER(topSeparator);
  SO_KIT_CATALOG_ENTRY_HEADER(camera);
  SO_KIT_CATALOG_ENTRY_HEADER(headlightNode);
  SO_KIT_CATALOG_ENTRY_HEADER(scene);

public:
  // How the lowest near plane of a perspective camera is chosen: the far
  // distance over a power of two given by the depth bits that
  // "autoClippingValue" gives up, or "autoClippingValue" itself.
  enum AutoClippingStrategy { VARIABLE_NEAR_PLANE = 0, CONSTANT_NEAR_PLANE = 1 };

  SoSFBool headlight;
  SoSFBool autoClipping;
  SoSFEnum autoClippingStrategy;
  SoSFFloat autoClippingValue;
  // An LxEventHandler, or NULL; other nodes are ignored.
  SoSFNode eventHandler;
  SoSFVec3f viewUp;
  // TRUE: the parts see each event before the handler; FALSE: after it.
  SoSFBool handleInheritedEventFirst;

  static void initClass();
  LxCameraControlKit();

  void GLRender(SoGLRenderAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;

  SbBool isAnimating();
  SbBool isBusy() const;
  SbBool seek(const SoEvent * event, const SbViewportRegion & viewport);
  // An animated move of two seconds.
  SbBool seekToPoint(const SbVec3d & position, const SbRotation & orientation, const SbViewportRegion & viewport);
  void viewAll(const SbViewportRegion & viewport, float slack = 1.0f);
  // Looks along direction, with the roll reset when resetRoll is TRUE.
  void pointDir(const SbVec3f & direction, SbBool resetRoll);
  // Turns the camera about its line of sight towards "viewUp".
  void resetCameraRoll();
  void resetCameraFocalDistance(const SbViewportRegion & viewport);

protected:
  ~LxCameraControlKit() override;
  void notify(SoNotList * list) override;
  // A new scene's first camera below a group moves into "camera".
  SbBool setAnyPart(const SbName & partName, SoNode * from, SbBool anyPart = TRUE) override;

private:
  friend class LxCameraControlKitP;
  void setClippingPlanes();
  void getCameraCoordinateSystem(SoCamera * camera, SoNode * root, SbMatrix & matrix, SbMatrix & inverse);

  LxCameraControlKitP * pimpl;
};

#endif
