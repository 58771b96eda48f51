#ifndef VEXA_SOINDEXEDFACESET_H
#define VEXA_SOINDEXEDFACESET_H

#include <Inventor/nodes/SoIndexedShape.h>

class SoIndexedFaceSetP;

// Polygons through the coordinates coordIndex names, -1 ending each face.
// Faces are convex unless the shape hints say the face type is unknown;
// then they are cut into triangles. Per part and per face bindings both
// give each face its own value. Drawing goes through vertex arrays built
// once for each change of the shape or of what it takes from the state;
// picks keep their layout the same way.
class VEXA_DLL_API SoIndexedFaceSet : public SoIndexedShape {
  typedef SoIndexedShape inherited;
  SO_NODE_HEADER(SoIndexedFaceSet);

public:
  static void initClass();
  SoIndexedFaceSet();

  void GLRender(SoGLRenderAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;
  SbBool generateDefaultNormals(SoState * state, SoNormalCache * cache) override;

protected:
  ~SoIndexedFaceSet() override;

  void generatePrimitives(SoAction * action) override;

private:
  void layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source);
  const SoVertexRuns & pickLayout(SoState * state);

  SoIndexedFaceSetP * pimpl;
};

#endif
