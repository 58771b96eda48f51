#ifndef VEXA_SOVRMLPOINTLIGHT_H
#define VEXA_SOVRMLPOINTLIGHT_H

#include <Inventor/VRMLnodes/SoVRMLLight.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 PointLight; radius and attenuation are kept but not applied.
class VEXA_DLL_API SoVRMLPointLight : public SoVRMLLight {
  typedef SoVRMLLight inherited;
  SO_NODE_HEADER(SoVRMLPointLight);

public:
  SoSFVec3f attenuation;
  SoSFVec3f location;
  SoSFFloat radius;

  static void initClass();
  SoVRMLPointLight();

protected:
  ~SoVRMLPointLight() override;
  void updateProxy() override;
};

#endif
