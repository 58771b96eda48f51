#ifndef VEXA_SOVRMLLIGHT_H
#define VEXA_SOVRMLLIGHT_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFFloat.h>

// The base of the VRML97 lights: each works as the Inventor light it holds,
// lighting what follows it in its group.
class VEXA_DLL_API SoVRMLLight : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_ABSTRACT_HEADER(SoVRMLLight);

public:
  SoSFFloat ambientIntensity;
  SoSFColor color;
  SoSFFloat intensity;
  SoSFBool on;

  static void initClass();

protected:
  SoVRMLLight();
  ~SoVRMLLight() override;
  void updateProxy() override;
};

#endif
