#ifndef VEXA_SOVRMLAPPEARANCE_H
#define VEXA_SOVRMLAPPEARANCE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFNode.h>

// A VRML97 Appearance: its material, texture and texture transform, in that order.
class VEXA_DLL_API SoVRMLAppearance : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLAppearance);

public:
  SoSFNode material;
  SoSFNode texture;
  SoSFNode textureTransform;

  static void initClass();
  SoVRMLAppearance();

protected:
  ~SoVRMLAppearance() override;
};

#endif
