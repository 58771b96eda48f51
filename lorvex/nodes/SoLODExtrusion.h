#ifndef LORVEX_SOLODEXTRUSION_H
#define LORVEX_SOLODEXTRUSION_H

#include <Inventor/fields/SoMFColor.h>
#include <Inventor/fields/SoMFVec2f.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

class SoLODExtrusionP;

// A cross-section swept along a polyline, drawn with a level of detail that
// follows the distance from the viewer: near parts of the spine as a lit
// tube, farther parts as an unlit line strip through the spine points, and
// parts beyond a second distance not at all. The tube is swept once per
// change and kept; drawing walks it in runs of segments, measuring one
// distance per run.
class LORVEX_DLL_API SoLODExtrusion : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoLODExtrusion);

public:
  // Stored and written; no effect.
  SoSFBool ccw;
  SoSFFloat creaseAngle;
  // (x, y) lies along the frame's X and Z axes; closed when the first
  // point equals the last. Overwritten by the circle when radius > 0.
  SoMFVec2f crossSection;
  // Closed when the first point equals the last, which is then ignored.
  SoMFVec3f spine;
  // One colour per spine point, used only when there are as many as spine
  // points.
  SoMFColor color;
  // > 0: the cross-section is a circle of this radius; also the radius of
  // the picking tube.
  SoSFFloat radius;
  SoSFInt32 circleSegmentCount;
  // Spine points nearer than this are drawn as tube, and picked.
  SoSFFloat lodDistance1;
  // > 0: what is not nearer than either distance is not drawn; <= 0: all
  // beyond lodDistance1 is drawn as lines.
  SoSFFloat lodDistance2;
  // Not zero: fixes the frame's Z axis at every spine point.
  SoSFVec3f zAxis;
  // Picks out to lodDistance2 instead of lodDistance1.
  SoSFBool pickLines;
  SoSFColor alternateColor;
  // Even tube segments in alternateColor, odd ones in the current colour.
  SoSFBool doAlternateColor;
  // Keeps the cross-section's size and shape under a scaling model matrix
  // while the spine follows the scale.
  SoSFBool antiSquish;

  static void initClass();
  SoLODExtrusion();

  void notify(SoNotList * list) override;
  void GLRender(SoGLRenderAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoLODExtrusion() override;

  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  // Only brings the cache up to date: the tube is drawn and picked by the
  // node itself, so callback traversals see no primitives of it.
  void generatePrimitives(SoAction * action) override;
  SoDetail * createTriangleDetail(SoRayPickAction * action, const SoPrimitiveVertex * v1,
                                  const SoPrimitiveVertex * v2, const SoPrimitiveVertex * v3,
                                  SoPickedPoint * pp) override;

private:
  friend class SoLODExtrusionP;
  SoLODExtrusionP * pimpl;
};

#endif
