#ifndef LORVEX_SKYDOME_H
#define LORVEX_SKYDOME_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoShape.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

// A textured dome for a sky seen from inside: the part of an ellipsoid of
// revolution about +Z between two polar angles, cut into stacks (rings of
// equal polar angle) and slices (sectors of equal azimuth). The texture
// wraps once around the dome and runs from its top edge to its bottom
// edge. The front faces face the centre while the normals point away from
// it. It generates no primitives: picks and primitive counts pass it by.
class LORVEX_DLL_API SkyDome : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SkyDome);

public:
  // Polar angles in radians from the +Z pole, each clamped to [0, pi].
  SoSFFloat startAngle;
  SoSFFloat endAngle;
  // Rings from start to end, the start counted; at least 3 are drawn.
  SoSFInt32 numStacks;
  // Sectors around the axis, 4 to 128 drawn.
  SoSFInt32 numSlices;
  // The half axes along Z and in the XY plane.
  SoSFFloat height;
  SoSFFloat radius;

  static void initClass();
  SkyDome();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SkyDome() override;

  // The whole ellipsoid's box, whatever the angles.
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;
};

#endif
