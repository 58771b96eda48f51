#ifndef VEXA_SOPACKEDCOLOR_H
#define VEXA_SOPACKEDCOLOR_H

#include <Inventor/fields/SoMFUInt32.h>
#include <Inventor/nodes/SoSubNode.h>

// The diffuse colours and transparencies of the shapes that follow, packed as 0xRRGGBBAA.
class VEXA_DLL_API SoPackedColor : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoPackedColor);

public:
  SoMFUInt32 orderedRGBA;

  // TRUE when some colour's alpha is below 255.
  SbBool isTransparent();

  static void initClass();
  SoPackedColor();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoPackedColor() override;
};

#endif
