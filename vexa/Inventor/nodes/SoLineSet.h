#ifndef VEXA_SOLINESET_H
#define VEXA_SOLINESET_H

#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/nodes/SoNonIndexedShape.h>

// Polylines made of the coordinates in order, numVertices[i] for polyline
// i (-1: all the rest). Per part and per face bindings both give each
// polyline its own value. Without normals the lines are drawn unlit.
class VEXA_DLL_API SoLineSet : public SoNonIndexedShape {
  typedef SoNonIndexedShape inherited;
  SO_NODE_HEADER(SoLineSet);

public:
  SoMFInt32 numVertices;

  static void initClass();
  SoLineSet();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoLineSet() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source);
  void getRunLengths(SoState * state, std::vector<int32_t> & lengths, int32_t & first, const char * source) const;
};

#endif
