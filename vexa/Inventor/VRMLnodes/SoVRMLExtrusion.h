#ifndef VEXA_SOVRMLEXTRUSION_H
#define VEXA_SOVRMLEXTRUSION_H

#include <Inventor/SbVec3f.h>
#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoMFRotation.h>
#include <Inventor/fields/SoMFVec2f.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <vector>

class SoState;

// A VRML97 Extrusion: crossSection swept along spine, scaled and turned at
// each spine point, in the planes the spine's bends give; closed with caps
// as beginCap and endCap say. Drawn as the faces of an SoIndexedFaceSet.
class VEXA_DLL_API SoVRMLExtrusion : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLExtrusion);

public:
  SoMFVec2f set_crossSection;
  SoMFRotation set_orientation;
  SoMFVec2f set_scale;
  SoMFVec3f set_spine;
  SoSFBool beginCap;
  SoSFBool ccw;
  SoSFBool convex;
  SoSFFloat creaseAngle;
  SoMFVec2f crossSection;
  SoSFBool endCap;
  SoMFRotation orientation;
  SoMFVec2f scale;
  SoSFBool solid;
  SoMFVec3f spine;

  static void initClass();
  SoVRMLExtrusion();

protected:
  ~SoVRMLExtrusion() override;
  void updateProxy() override;
  void setUpState(SoState * state) override;

private:
  // The x, y and z axes of the cross-section plane at each spine point.
  void spineFrames(std::vector<SbVec3f> & x, std::vector<SbVec3f> & y, std::vector<SbVec3f> & z) const;

  std::vector<SbVec3f> points;
};

#endif
