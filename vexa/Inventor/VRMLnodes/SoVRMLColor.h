#ifndef VEXA_SOVRMLCOLOR_H
#define VEXA_SOVRMLCOLOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFColor.h>

// The colours of a VRML97 geometry node: they replace the material's diffuse colour.
class VEXA_DLL_API SoVRMLColor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLColor);

public:
  SoMFColor color;

  static void initClass();
  SoVRMLColor();

protected:
  ~SoVRMLColor() override;
};

#endif
