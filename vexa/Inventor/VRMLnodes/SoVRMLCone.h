#ifndef VEXA_SOVRMLCONE_H
#define VEXA_SOVRMLCONE_H

#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>

class SoState;

// A VRML97 Cone along y: an SoCone with the parts side and bottom ask for.
class VEXA_DLL_API SoVRMLCone : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLCone);

public:
  SoSFFloat bottomRadius;
  SoSFFloat height;
  SoSFBool side;
  SoSFBool bottom;

  static void initClass();
  SoVRMLCone();

protected:
  ~SoVRMLCone() override;
  void updateProxy() override;
  void setUpState(SoState * state) override;
};

#endif
