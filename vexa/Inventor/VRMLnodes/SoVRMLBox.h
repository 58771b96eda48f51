#ifndef VEXA_SOVRMLBOX_H
#define VEXA_SOVRMLBOX_H

#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoSFVec3f.h>

class SoState;

// A VRML97 Box, centred at the origin: an SoCube of that size, solid.
class VEXA_DLL_API SoVRMLBox : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLBox);

public:
  SoSFVec3f size;

  static void initClass();
  SoVRMLBox();

protected:
  ~SoVRMLBox() override;
  void updateProxy() override;
  void setUpState(SoState * state) override;
};

#endif
