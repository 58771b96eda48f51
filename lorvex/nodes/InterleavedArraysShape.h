#ifndef LORVEX_INTERLEAVEDARRAYSSHAPE_H
#define LORVEX_INTERLEAVEDARRAYSSHAPE_H

#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/nodes/SoVertexShape.h>
#include <lorvex/LorvexBasic.h>

class InterleavedArraysShapeP;
class SoPickedPoint;
class SoVertexProperty;

// Primitives of one "type" over the vertices of its SoVertexProperty, in
// vertex order or through "vertexIndex". Where the GL context has buffer
// objects, the vertices (position, then normal, colour and texture
// coordinate where the property holds one for every vertex) are interleaved
// into one buffer per context and the indices go into a second one, 16-bit
// up to 65535 vertices; otherwise the shape draws in immediate mode. An
// index outside the vertices makes the shape empty. Triangles and quads are
// picked by the shape itself, with a face detail and interpolated normal
// and texture coordinates.
class LORVEX_DLL_API InterleavedArraysShape : public SoVertexShape {
  typedef SoVertexShape inherited;
  SO_NODE_HEADER(InterleavedArraysShape);

public:
  enum Type { POINTS = 0, LINES = 1, TRIANGLES = 2, QUADS = 3, TRIANGLE_STRIP = 4, QUAD_STRIP = 5 };
  enum Binding { OVERALL = 0, PER_VERTEX = 1 };

  SoSFEnum type;
  // Empty: the vertices in order.
  SoMFInt32 vertexIndex;

  static void initClass();
  InterleavedArraysShape();

  void notify(SoNotList * list) override;
  void GLRender(SoGLRenderAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~InterleavedArraysShape() override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;
  void generatePrimitives(SoAction * action) override;

private:
  Binding findMaterialBinding(SoState * state) const;
  Binding findNormalBinding(SoState * state) const;
  void enableArrays(SoGLRenderAction * action, int normals, int colors, int texCoords);
  void disableArrays(SoGLRenderAction * action, int normals, int colors, int texCoords);
  void createVBO(unsigned int contextid);
  void createIndexVBO(unsigned int contextid);
  void drawImmediate(SoState * state);
  SbBool shouldIncrementFaceIndex(Type primitive, int position) const;
  SoPickedPoint * tryPickTriangle(SoRayPickAction * action, const SbVec3f * vertices, int a, int b, int c,
                                  SbVec3f & weights);
  void pickFaces(SoRayPickAction * action, int faceSize);
  // The property node, or NULL when the shape is empty: no property, no
  // vertices, or an index outside them.
  SoVertexProperty * usableProperty() const;

  friend class InterleavedArraysShapeP;
  InterleavedArraysShapeP * pimpl;
};

#endif
