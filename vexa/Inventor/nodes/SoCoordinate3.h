/*
 * Declares a property node that draws nothing itself: its points take effect through doAction,
 * which the traversal overrides share.
 */
#ifndef VEXA_SOCOORDINATE3_H
#define VEXA_SOCOORDINATE3_H

#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoSubNode.h>

// Sets the current coordinates to 3D points.
class VEXA_DLL_API SoCoordinate3 : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoCoordinate3);

public:
  // Shapes that follow refer to these points by position, counting from 0.
  SoMFVec3f point;

  static void initClass();
  SoCoordinate3();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoCoordinate3() override;
};

#endif
