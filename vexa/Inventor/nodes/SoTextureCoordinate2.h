/*
 * Declares a property node with a single list field and no geometry of its own. Its effect lies in
 * what it leaves in the traversal state, so it must come before the shapes it serves.
 */
#ifndef VEXA_SOTEXTURECOORDINATE2_H
#define VEXA_SOTEXTURECOORDINATE2_H

#include <Inventor/fields/SoMFVec2f.h>
#include <Inventor/nodes/SoSubNode.h>

// Sets explicit 2D texture coordinates on texture unit 0.
class VEXA_DLL_API SoTextureCoordinate2 : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoTextureCoordinate2);

public:
  SoMFVec2f point;

  static void initClass();
  SoTextureCoordinate2();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~SoTextureCoordinate2() override;
};

#endif
