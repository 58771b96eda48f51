#ifndef LORVEX_INDEXEDTRIANGLEDRAWING_H
#define LORVEX_INDEXEDTRIANGLEDRAWING_H

#include <GL/gl.h>

class SbVec2f;
class SbVec3f;
struct vx_glglue;

// Drawing of indexed triangles from client memory, shared by the shapes
// that keep a sphere mesh: through client vertex arrays where the context
// has them, in immediate mode otherwise. The points double as the normals
// (unit vectors on a unit sphere).
struct IndexedTriangles {
  const SbVec3f * points = nullptr;
  // NULL when no texture coordinates are sent.
  const SbVec2f * texCoords = nullptr;
  const int * indices = nullptr;
  int numIndices = 0;
  bool sendNormals = true;
};

// Draws one mesh as often as asked: the client arrays are set up once, for
// the drawer's life, where the context has them.
class IndexedTriangleDrawer {
public:
  IndexedTriangleDrawer(const vx_glglue * glue, const IndexedTriangles & mesh);
  ~IndexedTriangleDrawer();
  IndexedTriangleDrawer(const IndexedTriangleDrawer &) = delete;
  IndexedTriangleDrawer & operator=(const IndexedTriangleDrawer &) = delete;

  // FALSE when the mesh is drawn in immediate mode.
  bool usesArrays() const { return arrays; }
  void draw() const;

private:
  void drawImmediate() const;

  const vx_glglue * glue;
  IndexedTriangles mesh;
  bool arrays;
};

// Keeps unit normals unit length under a uniform scale while it lives:
// GL rescales them, and is left as it was found.
class RescaledNormals {
public:
  RescaledNormals();
  ~RescaledNormals();
  RescaledNormals(const RescaledNormals &) = delete;
  RescaledNormals & operator=(const RescaledNormals &) = delete;

private:
  GLboolean wasOn;
};

#endif
