/*
 * Declares a property node whose action methods share doAction as their one way into the state.
 * The destructor is protected because nodes are reference counted and are destroyed through unref,
 * not by delete.
 */
#ifndef VEXA_SONORMAL_H
#define VEXA_SONORMAL_H

#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoSubNode.h>

// Sets the current normals; shapes use them as their normal binding says.
class VEXA_DLL_API SoNormal : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoNormal);

public:
  SoMFVec3f vector;

  static void initClass();
  SoNormal();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoNormal() override;
};

#endif
