#ifndef VEXA_SONORMALCACHE_H
#define VEXA_SONORMALCACHE_H

#include <Inventor/SbVec3f.h>

#include <vector>

// The normals a shape generated for itself, kept until its geometry
// changes. The cache owns a copy of what it is given.
class VEXA_DLL_API SoNormalCache {
public:
  SoNormalCache() = default;

  // Copies num normals; a negative count, or NULL with a positive one,
  // empties the cache with a message.
  void set(int num, const SbVec3f * normals);
  int getNum() const { return static_cast<int>(normals.size()); }
  // NULL when the cache is empty.
  const SbVec3f * getNormals() const;

  // Faces given as indices into coords, each ended by -1 or by the end of
  // the list. Indices outside coords are skipped with one warning; a face
  // is a run of at least one index, so runs of -1 make no faces.
  //
  // One normal for every index that is not -1, in order, smooth within the
  // crease angle (see SoNormalGenerator); a skipped index gets its face's
  // normal, so the normals stay in step with the vertices.
  void generatePerVertex(const SbVec3f * coords, int numCoords, const int32_t * coordIndex,
                         int numIndices, float creaseAngle, SbBool isCCW);
  // One normal for every face, in order.
  void generatePerFace(const SbVec3f * coords, int numCoords, const int32_t * coordIndex,
                       int numIndices, SbBool isCCW);

private:
  std::vector<SbVec3f> normals;
};

#endif
