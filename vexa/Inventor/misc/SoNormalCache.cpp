#include <Inventor/misc/SoNormalCache.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoNormalGenerator.h>

namespace {

// Indexed faces as given to a normal generator: for each index that is not
// -1 the generator's vertex (-1 when the index was skipped) and its face,
// and for each face the generator's face (-1 when none of its indices was
// usable).
struct IndexedFaces {
  std::vector<int> vertexOfIndex;
  std::vector<int> faceOfIndex;
  std::vector<int> generatorFace;
};

SbBool
hasValidArguments(const SbVec3f * coords, int numCoords, const int32_t * coordIndex, int numIndices,
                  const char * source)
{
  if (numCoords < 0 || numIndices < 0 || (numCoords > 0 && !coords) ||
      (numIndices > 0 && !coordIndex)) {
    SoDebugError::post(source, "bad arguments (%d coordinates, %d indices)", numCoords, numIndices);
    return FALSE;
  }
  return TRUE;
}

void
giveFaces(SoNormalGenerator & generator, const SbVec3f * coords, int numCoords,
          const int32_t * coordIndex, int numIndices, IndexedFaces & faces, const char * source)
{
  int skipped = 0;
  SbBool inFace = FALSE;
  for (int i = 0; i < numIndices; ++i) {
    const int32_t index = coordIndex[i];
    if (index == -1) {
      if (inFace) generator.endPolygon();
      inFace = FALSE;
      continue;
    }
    if (!inFace) {
      generator.beginPolygon();
      faces.generatorFace.push_back(-1);
      inFace = TRUE;
    }
    const int face = static_cast<int>(faces.generatorFace.size()) - 1;
    faces.faceOfIndex.push_back(face);
    if (index < 0 || index >= numCoords) {
      ++skipped;
      faces.vertexOfIndex.push_back(-1);
      continue;
    }
    // A face becomes the generator's when its first usable vertex arrives.
    if (faces.generatorFace[static_cast<size_t>(face)] < 0)
      faces.generatorFace[static_cast<size_t>(face)] = generator.getNumFaces();
    faces.vertexOfIndex.push_back(generator.getNumVertices());
    generator.polygonVertex(coords[index]);
  }
  if (inFace) generator.endPolygon();
  if (skipped > 0)
    SoDebugError::postWarning(source, "%d coordinate indices outside 0..%d skipped", skipped,
                              numCoords - 1);
}

const SbVec3f &
faceNormal(const SoNormalGenerator & generator, const IndexedFaces & faces, int face)
{
  const int generated = faces.generatorFace[static_cast<size_t>(face)];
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
  const char * source = "SoNormalCache::generatePerVertex";
  normals.clear();
  if (!hasValidArguments(coords, numCoords, coordIndex, numIndices, source)) return;
  SoNormalGenerator generator(isCCW, numIndices);
  IndexedFaces faces;
  giveFaces(generator, coords, numCoords, coordIndex, numIndices, faces, source);
  generator.generate(creaseAngle);
  normals.reserve(faces.vertexOfIndex.size());
  for (size_t i = 0; i < faces.vertexOfIndex.size(); ++i) {
    const int vertex = faces.vertexOfIndex[i];
    normals.push_back(vertex >= 0 ? generator.getNormal(vertex)
                                  : faceNormal(generator, faces, faces.faceOfIndex[i]));
  }
}

void
SoNormalCache::generatePerFace(const SbVec3f * coords, int numCoords, const int32_t * coordIndex,
                               int numIndices, SbBool isCCW)
{
  const char * source = "SoNormalCache::generatePerFace";
  normals.clear();
  if (!hasValidArguments(coords, numCoords, coordIndex, numIndices, source)) return;
  SoNormalGenerator generator(isCCW, numIndices);
  IndexedFaces faces;
  giveFaces(generator, coords, numCoords, coordIndex, numIndices, faces, source);
  normals.reserve(faces.generatorFace.size());
  for (size_t face = 0; face < faces.generatorFace.size(); ++face)
    normals.push_back(faceNormal(generator, faces, static_cast<int>(face)));
}
