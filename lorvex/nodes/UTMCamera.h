#ifndef LORVEX_UTMCAMERA_H
#define LORVEX_UTMCAMERA_H

#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <lorvex/LorvexBasic.h>

// A perspective camera whose eye sits at a double-precision UTM position
// (easting, northing, elevation). Traversals make that position the
// reference of UTMElement and cancel the model matrix at the camera, so the
// camera sits at the single-precision origin and the UTMPosition and
// UTMCoordinate nodes after it are drawn at their offsets from it, which
// are taken in double precision. "position" still counts, relative to
// "utmposition"; the navigation code keeps it at (0, 0, 0).
class LORVEX_DLL_API UTMCamera : public SoPerspectiveCamera {
  typedef SoPerspectiveCamera inherited;
  SO_NODE_HEADER(UTMCamera);

public:
  SoSFVec3d utmposition;
  // Inputs only: a change sets the matching component of "utmposition",
  // but "utmposition" never rewrites them.
  SoSFString easting;
  SoSFString northing;
  SoSFString elevation;
  // When TRUE, the model matrix in force at the camera becomes UTMElement's
  // global transform, which every UTMPosition applies to its subgraph.
  SoSFBool moveTransform;

  static void initClass();
  UTMCamera();

  void getPosition(double & x, double & y, double & z) const;

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~UTMCamera() override;
  void notify(SoNotList * list) override;

private:
  void setReferencePosition(SoAction * action);
};

#endif
