#ifndef VEXA_SOVRMLCYLINDER_H
#define VEXA_SOVRMLCYLINDER_H

#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>

class SoState;

// A VRML97 Cylinder along y: an SoCylinder with the parts side, top and bottom ask for.
class VEXA_DLL_API SoVRMLCylinder : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLCylinder);

public:
  SoSFBool bottom;
  SoSFFloat height;
  SoSFFloat radius;
  SoSFBool side;
  SoSFBool top;

  static void initClass();
  SoVRMLCylinder();

protected:
  ~SoVRMLCylinder() override;
  void updateProxy() override;
  void setUpState(SoState * state) override;
};

#endif
