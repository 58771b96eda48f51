#ifndef LORVEX_VEXAENVIRONMENT_H
#define LORVEX_VEXAENVIRONMENT_H

#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class SoState;

// Sets the ambient light, the light attenuation and the fog for the nodes
// that follow it, through Vexa's environment and light-attenuation
// elements; GL rendering applies them and callback actions can read them.
class LORVEX_DLL_API VexaEnvironment : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(VexaEnvironment);

public:
  enum FogType { NONE = 0, HAZE = 1, FOG = 2, SMOKE = 3 };

  SoSFFloat ambientIntensity;
  SoSFColor ambientColor;
  // Squared, linear and constant coefficients.
  SoSFVec3f attenuation;
  SoSFEnum fogType;
  SoSFColor fogColor;
  // The distance at which the fog hides everything.
  SoSFFloat fogVisibility;
  // The distance at which the fog begins.
  SoSFFloat fogStart;

  static void initClass();
  VexaEnvironment();

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;

protected:
  ~VexaEnvironment() override;

private:
  void setElements(SoState * state);
};

#endif
