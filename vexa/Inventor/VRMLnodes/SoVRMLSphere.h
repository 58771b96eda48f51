/*
 * Declares a sphere node with one field of its own and two hooks, one to update the proxy and one
 * to prepare the state.
 */
#ifndef VEXA_SOVRMLSPHERE_H
#define VEXA_SOVRMLSPHERE_H

#include <Inventor/VRMLnodes/SoVRMLGeometry.h>
#include <Inventor/fields/SoSFFloat.h>

class SoState;

// A VRML97 Sphere: an SoSphere of that radius, solid.
class VEXA_DLL_API SoVRMLSphere : public SoVRMLGeometry {
  typedef SoVRMLGeometry inherited;
  SO_NODE_HEADER(SoVRMLSphere);

public:
  SoSFFloat radius;

  static void initClass();
  SoVRMLSphere();

protected:
  ~SoVRMLSphere() override;
  void updateProxy() override;
  void setUpState(SoState * state) override;
};

#endif
