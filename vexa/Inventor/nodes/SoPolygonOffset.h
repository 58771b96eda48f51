#ifndef VEXA_SOPOLYGONOFFSET_H
#define VEXA_SOPOLYGONOFFSET_H

#include <Inventor/fields/SoSFBitMask.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoSubNode.h>

// Pushes the depth of the polygons that follow away by factor times their slope plus units, for
// the chosen styles, so coplanar lines and fills do not fight.
class VEXA_DLL_API SoPolygonOffset : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoPolygonOffset);

public:
  enum Style { FILLED = 0x01, LINES = 0x02, POINTS = 0x04 };

  SoSFFloat factor;
  SoSFFloat units;
  SoSFBitMask styles;
  SoSFBool on;

  static void initClass();
  SoPolygonOffset();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoPolygonOffset() override;
};

#endif
