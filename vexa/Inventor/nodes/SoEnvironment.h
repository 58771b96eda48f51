#ifndef VEXA_SOENVIRONMENT_H
#define VEXA_SOENVIRONMENT_H

#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoSubNode.h>

class SoState;

// The ambient light, light attenuation and fog for what follows.
// fogVisibility 0 lets fog reach full density at the camera's far distance.
class VEXA_DLL_API SoEnvironment : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoEnvironment);

public:
  enum FogType { NONE = 0, HAZE = 1, FOG = 2, SMOKE = 3 };

  SoSFFloat ambientIntensity;
  SoSFColor ambientColor;
  SoSFVec3f attenuation;
  SoSFEnum fogType;
  SoSFColor fogColor;
  SoSFFloat fogVisibility;

  static void initClass();
  SoEnvironment();

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;

protected:
  ~SoEnvironment() override;

private:
  void setElements(SoState * state);
  // fogType, or NONE with a warning for a value without a name.
  int usableFogType() const;
};

#endif
