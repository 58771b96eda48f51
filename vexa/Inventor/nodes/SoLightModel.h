#ifndef VEXA_SOLIGHTMODEL_H
#define VEXA_SOLIGHTMODEL_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoSubNode.h>

// Whether the shapes that follow are lit (PHONG) or drawn in their base colour.
class VEXA_DLL_API SoLightModel : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoLightModel);

public:
  enum Model { BASE_COLOR = 0, PHONG = 1 };

  SoSFEnum model;

  static void initClass();
  SoLightModel();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoLightModel() override;
};

#endif
