#ifndef VEXA_SOQUADMESH_H
#define VEXA_SOQUADMESH_H

#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/nodes/SoNonIndexedShape.h>

// A grid of quadrilaterals through verticesPerColumn rows of
// verticesPerRow coordinates each, in row order from startIndex on. Row r
// and row r + 1 make one strip of quads; per part is per strip, per face
// per quad.
class VEXA_DLL_API SoQuadMesh : public SoNonIndexedShape {
  typedef SoNonIndexedShape inherited;
  SO_NODE_HEADER(SoQuadMesh);

public:
  SoSFInt32 verticesPerColumn;
  SoSFInt32 verticesPerRow;

  static void initClass();
  SoQuadMesh();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  SbBool generateDefaultNormals(SoState * state, SoNormalCache * cache) override;

protected:
  ~SoQuadMesh() override;

  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  // The rows and columns there are coordinates for from first on; rows
  // are cut, with a warning from source (none when NULL), when the
  // coordinates run out.
  void getGrid(SoState * state, int32_t & rows, int32_t & columns, int32_t & first, const char * source) const;
  // The quads in row order, each row of quads a part.
  FaceList getQuads(SoState * state, const char * source) const;
  void layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source);
};

#endif
