#ifndef LORVEX_LXHQSPHERE_H
#define LORVEX_LXHQSPHERE_H

#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoShape.h>
#include <lorvex/LorvexBasic.h>

class LxHQSphereP;

// A sphere of "radius" about the local origin, drawn as the octahedron mesh
// of "level" (clamped to 1...12, 8 * 4^(level - 1) triangles), with
// longitude/latitude texture coordinates whose seam is duplicated so that a
// texture wraps once around it. The mesh is built once per level; the
// radius is applied by the GL matrix. Picks hit the exact sphere.
class LORVEX_DLL_API LxHQSphere : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(LxHQSphere);

public:
  SoSFFloat radius;
  SoSFInt32 level;

  static void initClass();
  LxHQSphere();

  void GLRender(SoGLRenderAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~LxHQSphere() override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  void addPick(SoRayPickAction * action, const SbVec3f & point);

  LxHQSphereP * pimpl;
};

#endif
