#ifndef VEXA_SOBASECOLOR_H
#define VEXA_SOBASECOLOR_H

#include <Inventor/elements/SoColorPacker.h>
#include <Inventor/fields/SoMFColor.h>
#include <Inventor/nodes/SoSubNode.h>

// The diffuse colours of the shapes that follow, leaving the rest of the material alone.
class VEXA_DLL_API SoBaseColor : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoBaseColor);

public:
  SoMFColor rgb;

  static void initClass();
  SoBaseColor();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoBaseColor() override;

private:
  SoColorPacker colorPacker;
};

#endif
