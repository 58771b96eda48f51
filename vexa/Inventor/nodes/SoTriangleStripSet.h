#ifndef VEXA_SOTRIANGLESTRIPSET_H
#define VEXA_SOTRIANGLESTRIPSET_H

#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/nodes/SoNonIndexedShape.h>

// Triangle strips made of the coordinates in order, numVertices[i] for
// strip i (-1: all the rest). Per part is per strip, per face per
// triangle.
class VEXA_DLL_API SoTriangleStripSet : public SoNonIndexedShape {
  typedef SoNonIndexedShape inherited;
  SO_NODE_HEADER(SoTriangleStripSet);

public:
  SoMFInt32 numVertices;

  static void initClass();
  SoTriangleStripSet();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  SbBool generateDefaultNormals(SoState * state, SoNormalCache * cache) override;

protected:
  ~SoTriangleStripSet() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source);
  // The strips' triangles, each wound as its strip, with their strips.
  FaceList getTriangles(SoState * state, const char * source) const;
  void getRunLengths(SoState * state, std::vector<int32_t> & lengths, int32_t & first, const char * source) const;
};

#endif
