/*
 * Declares the three-component counterpart of the 2D coordinate node, again a property node with
 * one list field. It acts through the traversal state and so must come before the shapes that use
 * it.
 */
#ifndef VEXA_SOTEXTURECOORDINATE3_H
#define VEXA_SOTEXTURECOORDINATE3_H

#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoSubNode.h>

// Sets explicit 3D texture coordinates on texture unit 0.
class VEXA_DLL_API SoTextureCoordinate3 : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoTextureCoordinate3);

public:
  SoMFVec3f point;

  static void initClass();
  SoTextureCoordinate3();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~SoTextureCoordinate3() override;
};

#endif
