#ifndef VEXA_SOCLIPPLANE_H
#define VEXA_SOCLIPPLANE_H

#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFPlane.h>
#include <Inventor/nodes/SoSubNode.h>

// Clips away what follows on the side of plane its normal points away
// from, while on.
class VEXA_DLL_API SoClipPlane : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoClipPlane);

public:
  SoSFPlane plane;
  SoSFBool on;

  static void initClass();
  SoClipPlane();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~SoClipPlane() override;
};

#endif
