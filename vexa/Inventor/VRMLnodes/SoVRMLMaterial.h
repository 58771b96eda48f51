#ifndef VEXA_SOVRMLMATERIAL_H
#define VEXA_SOVRMLMATERIAL_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFFloat.h>

class SoAction;

// A VRML97 Material: lit colours, with ambientIntensity times the diffuse
// colour as the ambient one; what the callback action reports too.
class VEXA_DLL_API SoVRMLMaterial : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLMaterial);

public:
  SoSFFloat ambientIntensity;
  SoSFColor diffuseColor;
  SoSFColor emissiveColor;
  SoSFFloat shininess;
  SoSFColor specularColor;
  SoSFFloat transparency;

  static void initClass();
  SoVRMLMaterial();

protected:
  ~SoVRMLMaterial() override;
  void updateProxy() override;
  void applyState(SoAction * action) override;
};

#endif
