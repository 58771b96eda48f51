#ifndef LORVEX_LXHEADLIGHT_H
#define LORVEX_LXHEADLIGHT_H

#include <Inventor/nodes/SoLight.h>
#include <lorvex/LorvexBasic.h>

class SoDirectionalLight;

// A directional light that shines along the current view direction, taken
// at each traversal from the view volume of the camera before it; it must
// therefore come after the camera. It has no direction of its own: "on",
// "intensity" and "color" are the light's fields. To the traversal state it
// presents itself as an ordinary directional light, kept in step inside.
class LORVEX_DLL_API LxHeadlight : public SoLight {
  typedef SoLight inherited;
  SO_NODE_HEADER(LxHeadlight);

public:
  static void initClass();
  LxHeadlight();

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;

protected:
  ~LxHeadlight() override;

private:
  // Sets the inner light to this one's colour and the given direction, and
  // adds it to the light element.
  void registerLight(SoState * state, const SbVec3f & direction);

  // Never part of the scene graph.
  SoDirectionalLight * light;
};

#endif
