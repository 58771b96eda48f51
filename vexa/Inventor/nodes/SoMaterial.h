#ifndef VEXA_SOMATERIAL_H
#define VEXA_SOMATERIAL_H

#include <Inventor/elements/SoColorPacker.h>
#include <Inventor/fields/SoMFColor.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/nodes/SoSubNode.h>

// The material of the shapes that follow: one or more diffuse colours and transparencies, which
// shapes index through the material binding, and one ambient, specular and emissive colour and
// shininess.
class VEXA_DLL_API SoMaterial : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoMaterial);

public:
  SoMFColor ambientColor;
  SoMFColor diffuseColor;
  SoMFColor specularColor;
  SoMFColor emissiveColor;
  SoMFFloat shininess;
  SoMFFloat transparency;

  static void initClass();
  SoMaterial();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoMaterial() override;

private:
  SoColorPacker colorPacker;
};

#endif
