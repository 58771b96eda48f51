#ifndef VEXA_SOCALLBACK_H
#define VEXA_SOCALLBACK_H

#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

typedef void SoCallbackCB(void * userData, SoAction * action);

// Calls the application's function, once per visit, in every action that
// traverses the node except writing. The function may read and change the
// traversal state through action->getState().
class VEXA_DLL_API SoCallback : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoCallback);

public:
  static void initClass();
  SoCallback();

  // A NULL function stops the calls.
  void setCallback(SoCallbackCB * function, void * userData = nullptr);

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void getMatrix(SoGetMatrixAction * action) override;
  void handleEvent(SoHandleEventAction * action) override;
  void pick(SoPickAction * action) override;
  void search(SoSearchAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  void audioRender(SoAudioRenderAction * action) override;

protected:
  ~SoCallback() override;
  void copyContents(const SoFieldContainer * from, SbBool copyConnections) override;

private:
  SoCallbackCB * function;
  void * userData;
};

#endif
