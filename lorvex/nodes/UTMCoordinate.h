#ifndef LORVEX_UTMCOORDINATE_H
#define LORVEX_UTMCOORDINATE_H

#include <Inventor/SbList.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class SoState;

// Coordinates given in UTM (easting, northing, elevation) for the shapes
// after it, handed on shifted by UTMElement's reference so that they are
// drawn relative to the UTMCamera above. The points are single precision
// already, so large values lose what floats cannot hold; the shifted points
// are cached and rebuilt only when the points, the reference or the current
// translation change.
class LORVEX_DLL_API UTMCoordinate : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(UTMCoordinate);

public:
  SoMFVec3f point;

  static void initClass();
  UTMCoordinate();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~UTMCoordinate() override;
  void notify(SoNotList * list) override;

private:
  void updateCoords(SoState * state);

  SbList<SbVec3f> shifted;
  double builtReference[3] = {0.0, 0.0, 0.0};
  SbVec3f builtTranslation{0.0f, 0.0f, 0.0f};
  SbBool stale = TRUE;
};

#endif
