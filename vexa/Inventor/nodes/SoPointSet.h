#ifndef VEXA_SOPOINTSET_H
#define VEXA_SOPOINTSET_H

#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoNonIndexedShape.h>

// Points at numPoints coordinates from startIndex on (-1: all the rest).
// Every binding but OVERALL gives each point its own value. Without
// normals the points are drawn unlit. A ray picks a point passing within
// the action's radius of it, with an SoPointDetail.
class VEXA_DLL_API SoPointSet : public SoNonIndexedShape {
  typedef SoNonIndexedShape inherited;
  SO_NODE_HEADER(SoPointSet);

public:
  SoSFInt32 numPoints;

  static void initClass();
  SoPointSet();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoPointSet() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

  // The points laid out as one run.
  void layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source);
  // How many points there are from first on, with a warning from source
  // when numPoints asks for more.
  int32_t getNumPointsToUse(SoState * state, int32_t & first, const char * source) const;
};

#endif
