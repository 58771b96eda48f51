#ifndef VEXA_SOLOD_H
#define VEXA_SOLOD_H

#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoGroup.h>

// A group that shows one child by the distance from the eye to center (in
// object space): child i for the first i whose range[i] is beyond that
// distance, otherwise the child after the last range (the last child when
// there are fewer). Without ranges or a view volume it shows child 0.
// Rendering, picking, callbacks, boxes and counts follow the choice; on a
// path the path decides; other actions see every child.
class VEXA_DLL_API SoLOD : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(SoLOD);

public:
  SoMFFloat range;
  SoSFVec3f center;

  static void initClass();
  SoLOD();
  explicit SoLOD(int nChildren);

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoLOD() override;

  // The child to show, or -1 for none.
  virtual int whichToTraverse(SoAction * action);

private:
  void addFields();
  void traverseChosen(SoAction * action);
};

#endif
