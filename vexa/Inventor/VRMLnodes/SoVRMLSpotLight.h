#ifndef VEXA_SOVRMLSPOTLIGHT_H
#define VEXA_SOVRMLSPOTLIGHT_H

#include <Inventor/VRMLnodes/SoVRMLLight.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 SpotLight: a cone of light of half-angle cutOffAngle; radius and attenuation are kept but not applied.
class VEXA_DLL_API SoVRMLSpotLight : public SoVRMLLight {
  typedef SoVRMLLight inherited;
  SO_NODE_HEADER(SoVRMLSpotLight);

public:
  SoSFVec3f attenuation;
  SoSFFloat beamWidth;
  SoSFFloat cutOffAngle;
  SoSFVec3f direction;
  SoSFVec3f location;
  SoSFFloat radius;

  static void initClass();
  SoVRMLSpotLight();

protected:
  ~SoVRMLSpotLight() override;
  void updateProxy() override;
};

#endif
