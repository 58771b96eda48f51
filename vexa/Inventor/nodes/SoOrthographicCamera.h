#ifndef VEXA_SOORTHOGRAPHICCAMERA_H
#define VEXA_SOORTHOGRAPHICCAMERA_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoCamera.h>

// A camera with parallel lines of sight: height is the vertical extent of
// the view in the camera's units, whatever the distance.
class VEXA_DLL_API SoOrthographicCamera : public SoCamera {
  typedef SoCamera inherited;
  SO_NODE_HEADER(SoOrthographicCamera);

public:
  SoSFFloat height;

  static void initClass();
  SoOrthographicCamera();

  SbViewVolume getViewVolume(float useAspectRatio = 0.0f) const override;
  // height times scaleFactor.
  void scaleHeight(float scaleFactor) override;

protected:
  ~SoOrthographicCamera() override;

  // The camera stands two radii from the centre, so the near plane keeps a
  // radius of room in front of the sphere.
  void viewBoundingBox(const SbBox3f & box, float aspect, float slack) override;
};

#endif
