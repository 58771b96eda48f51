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

// Returns TRUE when client arrays were used.
bool drawIndexedTriangles(const vx_glglue * glue, const IndexedTriangles & mesh);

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
