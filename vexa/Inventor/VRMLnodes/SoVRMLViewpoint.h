#ifndef VEXA_SOVRMLVIEWPOINT_H
#define VEXA_SOVRMLVIEWPOINT_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 Viewpoint: a place to view the scene from, kept in its fields for
// the viewer to use (nothing binds it here).
class VEXA_DLL_API SoVRMLViewpoint : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLViewpoint);

public:
  SoSFBool set_bind;
  SoSFFloat fieldOfView;
  SoSFBool jump;
  SoSFRotation orientation;
  SoSFVec3f position;
  SoSFString description;
  SoSFTime bindTime;
  SoSFBool isBound;

  static void initClass();
  SoVRMLViewpoint();

protected:
  ~SoVRMLViewpoint() override;
};

#endif
