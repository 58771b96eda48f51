/*
 * Declares the homogeneous counterpart of a 3D coordinate node, acting on the state through
 * doAction.
 */
#ifndef VEXA_SOCOORDINATE4_H
#define VEXA_SOCOORDINATE4_H

#include <Inventor/fields/SoMFVec4f.h>
#include <Inventor/nodes/SoSubNode.h>

// Sets the current coordinates to homogeneous 4D points.
class VEXA_DLL_API SoCoordinate4 : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoCoordinate4);

public:
  // A point (x, y, z, w) stands for (x/w, y/w, z/w), so (2, 4, 6, 2) is the 3D point (1, 2, 3).
  SoMFVec4f point;

  static void initClass();
  SoCoordinate4();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoCoordinate4() override;
};

#endif
