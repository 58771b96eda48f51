#ifndef VEXA_SOLEVELOFDETAIL_H
#define VEXA_SOLEVELOFDETAIL_H

#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/nodes/SoGroup.h>

class SoState;

// A group that shows one child by how large its contents appear: the box
// of all children, projected to the viewport, covers some area in square
// pixels; child i is shown for the first i whose screenArea[i] that area
// does not fall below, otherwise the child after the last area (the last
// child when there are fewer). Without areas it shows child 0.
// Rendering, picking, callbacks and counts follow the choice; on a path
// the path decides; boxes and other actions see every child.
class VEXA_DLL_API SoLevelOfDetail : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(SoLevelOfDetail);

public:
  SoMFFloat screenArea;

  static void initClass();
  SoLevelOfDetail();
  explicit SoLevelOfDetail(int nChildren);

  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoLevelOfDetail() override;

private:
  void addFields();
  void traverseChosen(SoAction * action);
  int whichToTraverse(SoAction * action);
  float projectedArea(SoState * state);
};

#endif
