#ifndef LORVEX_LXBILLBOARDCLIPPLANE_H
#define LORVEX_LXBILLBOARDCLIPPLANE_H

#include <Inventor/SbPlane.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class SoState;

// A clipping plane for the nodes after it that faces the viewer: it passes
// through the node's local origin, its normal points back along the viewing
// direction, and it is computed anew at every traversal, so that it follows
// the camera. What lies beyond the local origin, seen from the viewer, is
// cut away; in GL rendering the plane also culls the shapes wholly beyond
// it. The viewing direction is used as the object-space normal unchanged,
// so a rotating model matrix turns the plane with it.
class LORVEX_DLL_API LxBillboardClipPlane : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(LxBillboardClipPlane);

public:
  // Whether the plane is added; an ignored field counts as TRUE.
  SoSFBool on;

  static void initClass();
  LxBillboardClipPlane();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~LxBillboardClipPlane() override;

private:
  SbBool isOn() const;
  static SbPlane calcPlane(SoState * state);
};

#endif
