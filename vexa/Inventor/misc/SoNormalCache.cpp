/*
 * Turns indexed faces into normals by feeding them to a temporary generator and reading its
 * results back in step with the input. While feeding, give() records which generator vertex and
 * face each index and face became. Both generate methods empty the cache, call give() and follow
 * these records, so a skipped index or an unusable face still gets its normal.
 */
#include <Inventor/misc/SoNormalCache.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoNormalGenerator.h>

namespace {

// Indexed faces as given to a normal generator: for each index that is not
// -1 the generator's vertex (-1 when the index was skipped) and its face,
// and for each face the generator's face (-1 when none of its indices was
// usable).
struct IndexedFaces {
  SoNormalGenerator generator;
  std::vector<int> vertexOfIndex;
  std::vector<int> faceOfIndex;
  std::vector<int> generatorFace;

  IndexedFaces(SbBool isCCW, int numIndices) : generator(isCCW, numIndices) {}

  SbBool give(const SbVec3f * coords, int numCoords, const int32_t * coordIndex, int numIndices,
              const char * source);
  const SbVec3f & faceNormal(int face) const;
};

SbBool
IndexedFaces::give(const SbVec3f * coords, int numCoords, const int32_t * coordIndex,
                   int numIndices, const char * source)
{
  // NULL coords are accepted when numCoords is 0; every index other than -1 is then skipped.
  if (numCoords < 0 || numIndices < 0 || (numCoords > 0 && !coords) ||
      (numIndices > 0 && !coordIndex)) {
    SoDebugError::post(source, "bad arguments (%d coordinates, %d indices)", numCoords, numIndices);
    return FALSE;
  }
  int skipped = 0;
  SbBool inFace = FALSE;
  // With 4 coordinates, the list 0, 1, 9, 2, -1, -1, 7 gives vertexOfIndex 0, 1, -1, 2, -1,
  // faceOfIndex 0, 0, 0, 0, 1 and generatorFace 0, -1. The second -1 makes no face, and the 7
  // makes one without a usable vertex.
  for (int i = 0; i < numIndices; ++i) {
    const int32_t index = coordIndex[i];
    if (index == -1) {
      if (inFace) generator.endPolygon();
      inFace = FALSE;
      continue;
    }
    if (!inFace) {
      generator.beginPolygon();
      generatorFace.push_back(-1);
      inFace = TRUE;
    }
    const size_t face = generatorFace.size() - 1;
    faceOfIndex.push_back(static_cast<int>(face));
    if (index < 0 || index >= numCoords) {
      ++skipped;
      vertexOfIndex.push_back(-1);
      continue;
    }
    // A face becomes the generator's when its first usable vertex arrives.
    if (generatorFace[face] < 0) generatorFace[face] = generator.getNumFaces();
    // Read before polygonVertex() appends the point, so this is the number the new vertex gets.
    vertexOfIndex.push_back(generator.getNumVertices());
    generator.polygonVertex(coords[index]);
  }
  if (inFace) generator.endPolygon();
  if (skipped > 0)
    SoDebugError::postWarning(source, "%d coordinate indices outside 0..%d skipped", skipped,
                              numCoords - 1);
  return TRUE;
}

const SbVec3f &
IndexedFaces::faceNormal(int face) const
{
  // The generator drops polygons without vertices, so its face numbers can lag behind the input's
  // and have to be looked up.
  const int generated = generatorFace[static_cast<size_t>(face)];
  return generated >= 0 ? generator.getFaceNormal(generated)
                        : SoNormalGenerator::getDefaultNormal();
}

} // namespace

void
SoNormalCache::set(int num, const SbVec3f * newNormals)
{
  if (num < 0 || (num > 0 && !newNormals)) {
    SoDebugError::post("SoNormalCache::set", "bad arguments (%d normals%s)", num,
                       newNormals ? "" : ", NULL array");
    normals.clear();
    return;
  }
  // newNormals must not point into this cache's own list, which assign() overwrites. Pointers from
  // an earlier getNormals() are invalid afterwards.
  normals.assign(newNormals, newNormals + num);
}

const SbVec3f *
SoNormalCache::getNormals() const
{
  return normals.empty() ? NULL : normals.data();
}

void
SoNormalCache::generatePerVertex(const SbVec3f * coords, int numCoords, const int32_t * coordIndex,
                                 int numIndices, float creaseAngle, SbBool isCCW)
{
  normals.clear();
  IndexedFaces faces(isCCW, numIndices);
  if (!faces.give(coords, numCoords, coordIndex, numIndices, "SoNormalCache::generatePerVertex"))
    return;
  faces.generator.generate(creaseAngle);
  normals.reserve(faces.vertexOfIndex.size());
  for (size_t i = 0; i < faces.vertexOfIndex.size(); ++i) {
    const int vertex = faces.vertexOfIndex[i];
    normals.push_back(vertex >= 0 ? faces.generator.getNormal(vertex)
                                  : faces.faceNormal(faces.faceOfIndex[i]));
  }
}

void
SoNormalCache::generatePerFace(const SbVec3f * coords, int numCoords, const int32_t * coordIndex,
                               int numIndices, SbBool isCCW)
{
  normals.clear();
  IndexedFaces faces(isCCW, numIndices);
  if (!faces.give(coords, numCoords, coordIndex, numIndices, "SoNormalCache::generatePerFace"))
    return;
  // The generator computes a face's normal when its polygon ends, so no generate() call is needed
  // here, and no crease angle either.
  normals.reserve(faces.generatorFace.size());
  for (size_t face = 0; face < faces.generatorFace.size(); ++face)
    normals.push_back(faces.faceNormal(static_cast<int>(face)));
}
