#ifndef VEXA_SOVERTEXARRAYCACHE_H
#define VEXA_SOVERTEXARRAYCACHE_H

#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4f.h>

#include <cstdint>
#include <vector>

class SoState;
class SoVertexRuns;

// The faces of a layout as indexed triangles for glDrawElements, built
// once and drawn many times. Corners that share their coordinate and
// carry the same normal, colour and texture coordinate become one vertex,
// so a smooth mesh sends each point once. Where GL has buffer objects the
// arrays go into buffers of the drawing context, uploaded at the first
// draw after a build and deleted in that context when the cache is done
// with them; elsewhere they are drawn from memory.
class VEXA_DLL_API SoVertexArrayCache {
public:
  SoVertexArrayCache();
  ~SoVertexArrayCache();
  SoVertexArrayCache(const SoVertexArrayCache &) = delete;
  SoVertexArrayCache & operator=(const SoVertexArrayCache &) = delete;

  // Takes the layout's faces with normals (when withNormals and the
  // layout has them), the state's packed colours (when they vary) and
  // texture coordinates (when withTexture).
  void build(const SoVertexRuns & runs, SoState * state, SbBool withNormals, SbBool withTexture);
  // Draws in the state's cache context; lit and textured say which arrays
  // GL should use now.
  void draw(SoState * state, SbBool lit, SbBool textured);
  SbBool hasColors() const { return !colors.empty(); }
  int getNumTriangles() const { return static_cast<int>(indices.size() / 3); }

private:
  struct Buffers;

  uint32_t vertexFor(int32_t coord, const SbVec3f & point, const SbVec3f * normal, const uint32_t * color,
                     const SbVec4f * texCoord);
  SbBool bindBuffers(SoState * state);
  void releaseBuffers();
  void setPointers(SbBool withNormals, SbBool withColors, SbBool withTexture, SbBool fromBuffers) const;

  std::vector<SbVec3f> points;
  std::vector<SbVec3f> normals;
  std::vector<uint32_t> colors;
  std::vector<SbVec4f> texCoords;
  std::vector<uint32_t> indices;
  // While building: the vertices of each coordinate, as a list through next.
  std::vector<int32_t> firstOfCoord;
  std::vector<int32_t> next;
  Buffers * buffers;
};

#endif
