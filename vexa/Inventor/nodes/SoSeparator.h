#ifndef VEXA_SOSEPARATOR_H
#define VEXA_SOSEPARATOR_H

#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoGroup.h>

class SoState;

// A group whose effect on the traversal state ends with it. With
// renderCulling ON a GL render skips the children when their box lies
// wholly outside the cull planes (the camera's view volume); AUTO is OFF.
class VEXA_DLL_API SoSeparator : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(SoSeparator);

public:
  enum CacheEnabled { OFF = 0, ON = 1, AUTO = 2 };

  SoSFEnum renderCaching;
  SoSFEnum boundingBoxCaching;
  SoSFEnum renderCulling;
  SoSFEnum pickCulling;

  static void initClass();
  SoSeparator();
  explicit SoSeparator(int nChildren);

  SbBool affectsState() const override;

  // Every action traverses the children inside a state push and pop.
  void doAction(SoAction * action) override;
  // By the path code: NO_PATH and BELOW_PATH draw all children, IN_PATH
  // those of the path, OFF_PATH nothing.
  void GLRender(SoGLRenderAction * action) override;
  void GLRenderBelowPath(SoGLRenderAction * action) override;
  void GLRenderInPath(SoGLRenderAction * action) override;
  void GLRenderOffPath(SoGLRenderAction * action) override;
  // Only the children on the path: beside it, nothing inside can move what
  // follows.
  void getMatrix(SoGetMatrixAction * action) override;

protected:
  ~SoSeparator() override;

  // TRUE when renderCulling is ON and the children's box lies wholly
  // outside the cull element's planes.
  SbBool cullTest(SoState * state);

private:
  void addFields();
};

#endif
