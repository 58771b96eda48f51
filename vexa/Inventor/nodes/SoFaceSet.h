#ifndef VEXA_SOFACESET_H
#define VEXA_SOFACESET_H

#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/nodes/SoNonIndexedShape.h>

// Polygons made of the coordinates in order, numVertices[i] for face i
// (-1: all the rest). Faces are convex unless the shape hints say the
// face type is unknown; then they are cut into triangles. Per part and per
// face bindings both give each face its own value.
class VEXA_DLL_API SoFaceSet : public SoNonIndexedShape {
  typedef SoNonIndexedShape inherited;
  SO_NODE_HEADER(SoFaceSet);

public:
  SoMFInt32 numVertices;

  static void initClass();
  SoFaceSet();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  SbBool generateDefaultNormals(SoState * state, SoNormalCache * cache) override;

protected:
  ~SoFaceSet() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  void layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source);
  void getRunLengths(SoState * state, std::vector<int32_t> & lengths, int32_t & first, const char * source) const;
};

#endif
