#ifndef VEXA_SOTEXTURECOORDINATEBINDING_H
#define VEXA_SOTEXTURECOORDINATEBINDING_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoSubNode.h>

// Says how the current texture coordinates map onto the vertices of the
// shapes that follow. DEFAULT is another name for PER_VERTEX_INDEXED.
class VEXA_DLL_API SoTextureCoordinateBinding : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoTextureCoordinateBinding);

public:
  enum Binding { PER_VERTEX = 0, PER_VERTEX_INDEXED = 1, DEFAULT = PER_VERTEX_INDEXED };

  SoSFEnum value;

  static void initClass();
  SoTextureCoordinateBinding();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoTextureCoordinateBinding() override;
};

#endif
