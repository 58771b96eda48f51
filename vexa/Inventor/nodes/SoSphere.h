#ifndef VEXA_SOSPHERE_H
#define VEXA_SOSPHERE_H

#include <Inventor/SbVec2f.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/nodes/SoShape.h>

// A sphere centred at the origin, tessellated in slices around y and
// stacks from pole to pole as the complexity says. The texture wraps once
// around from the back (s = 0 at -z, counterclockwise seen from +y) and
// runs from the south pole (t = 0) to the north pole.
class VEXA_DLL_API SoSphere : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoSphere);

public:
  SoSFFloat radius;

  static void initClass();
  SoSphere();

  void GLRender(SoGLRenderAction * action) override;
  // Exact: the ray meets the true sphere, not its tessellation. The picked
  // points have no detail.
  void rayPick(SoRayPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoSphere() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void addSpherePoint(SoRayPickAction * action, const SbVec3f & point);
  // The vertex of stack j (0 at the north pole) in a ring direction.
  void sphereVertex(SoPrimitiveVertex & vertex, int j, int stacks, float s, const SbVec2f & direction) const;
};

#endif
