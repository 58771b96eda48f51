#ifndef VEXA_SOTRANSFORMATION_H
#define VEXA_SOTRANSFORMATION_H

#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

class SbMatrix;

// The base of the nodes that change the model matrix. A transformation
// premultiplies the matrix, so that its own change applies to points first.
// Every action that keeps a model matrix (GL render, callback, bounding box,
// event, pick, primitive count, audio) runs the node's doAction; the
// get-matrix action calls getMatrix, which classes override.
class VEXA_DLL_API SoTransformation : public SoNode {
  typedef SoNode inherited;
  SO_NODE_ABSTRACT_HEADER(SoTransformation);

public:
  static void initClass();

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;

protected:
  SoTransformation();
  ~SoTransformation() override;

  // Multiplies matrix into the action's matrix from the left and its
  // inverse into the action's inverse from the right.
  static void accumulate(SoGetMatrixAction * action, const SbMatrix & matrix);
};

#endif
