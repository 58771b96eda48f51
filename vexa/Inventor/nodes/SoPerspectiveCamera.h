#ifndef VEXA_SOPERSPECTIVECAMERA_H
#define VEXA_SOPERSPECTIVECAMERA_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoCamera.h>

// A camera whose view widens with distance: heightAngle is the full
// vertical angle of the view, in radians.
class VEXA_DLL_API SoPerspectiveCamera : public SoCamera {
  typedef SoCamera inherited;
  SO_NODE_HEADER(SoPerspectiveCamera);

public:
  SoSFFloat heightAngle;

  static void initClass();
  SoPerspectiveCamera();

  SbViewVolume getViewVolume(float useAspectRatio = 0.0f) const override;
  // heightAngle times scaleFactor.
  void scaleHeight(float scaleFactor) override;

protected:
  ~SoPerspectiveCamera() override;

  void viewBoundingBox(const SbBox3f & box, float aspect, float slack) override;

private:
  // heightAngle, kept inside (0, pi) with a warning from source.
  float usableHeightAngle(const char * source) const;
};

#endif
