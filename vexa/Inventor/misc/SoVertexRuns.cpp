/*
 * Collects corners into runs and answers what each corner looks like: point, normal, texture
 * coordinate, triangles. Runs are index ranges into one shared corner array, so a run is opened,
 * filled and closed before the next begins. Default texture coordinates and the kept triangles are
 * derived from the finished corners, so both come after the last run is closed.
 */
#include <Inventor/misc/SoVertexRuns.h>

#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoMultiTextureCoordinateElement.h>
#include <Inventor/misc/SoPolygonTriangulator.h>

void
SoVertexRuns::beginRun(Kind kind, int32_t part, int32_t face)
{
  // The count stays 0 until endRun() works it out from how far the corner array has grown.
  runs.push_back(Run{kind, static_cast<int32_t>(corners.size()), 0, part, face});
}

void
SoVertexRuns::endRun()
{
  if (runs.empty()) return;
  Run & run = runs.back();
  run.count = static_cast<int32_t>(corners.size()) - run.first;
  if (run.count == 0) runs.pop_back();
}

int32_t
SoVertexRuns::getNumCornersInRun() const
{
  return runs.empty() ? 0 : static_cast<int32_t>(corners.size()) - runs.back().first;
}

void
SoVertexRuns::setNormals(int32_t num, const SbVec3f * array)
{
  // A count of zero or less also drops the array, so hasNormals() then answers FALSE.
  normals = num > 0 ? array : nullptr;
  numNormals = normals ? num : 0;
}

const SbVec3f &
SoVertexRuns::getPoint(const SoVertexCorner & corner) const
{
  return coords ? coords->get3(corner.coord) : SoCoordinateElement::getDefault3();
}

const SbVec3f &
SoVertexRuns::getNormal(const SoVertexCorner & corner) const
{
  static const SbVec3f fallback(0.0f, 0.0f, 1.0f);
  if (!normals || corner.normal < 0 || corner.normal >= numNormals) return fallback;
  return normals[corner.normal];
}

SbVec4f
SoVertexRuns::getTexCoord(const SoVertexCorner & corner, const SbVec3f & point, const SbVec3f & normal) const
{
  if (!texture) return getDefaultTexCoord(point);
  switch (texture->getType(0)) {
  case SoMultiTextureCoordinateElement::EXPLICIT:
    return texture->get4(0, corner.texCoord);
  case SoMultiTextureCoordinateElement::FUNCTION:
    return texture->get(0, point, normal);
  default:
    return getDefaultTexCoord(point);
  }
}

void
SoVertexRuns::layDefaultTexture() const
{
  // Set before the empty-box return, so an empty layout is not measured again; its scale of 0
  // makes every default coordinate (0, 0, 0, 1).
  textureLaid = TRUE;
  textureScale = 0.0f;
  SbBox3f box;
  for (const SoVertexCorner & corner : corners) box.extendBy(getPoint(corner));
  if (box.isEmpty()) return;
  const SbVec3f size = box.getSize();
  sAxis = 0;
  for (int i = 1; i < 3; ++i)
    if (size[i] > size[sAxis]) sAxis = i;
  // Starts t on an axis other than s, then moves it to the longer of the remaining two. A box of
  // size (2, 5, 3) gives s along y, t along z and scale 0.2, so t runs from 0 to 0.6.
  tAxis = sAxis == 0 ? 1 : 0;
  for (int i = 0; i < 3; ++i)
    if (i != sAxis && size[i] > size[tAxis]) tAxis = i;
  textureOrigin = box.getMin();
  if (size[sAxis] > 0.0f) textureScale = 1.0f / size[sAxis];
}

SbVec4f
SoVertexRuns::getDefaultTexCoord(const SbVec3f & point) const
{
  if (!textureLaid) layDefaultTexture();
  const SbVec3f offset = point - textureOrigin;
  return SbVec4f(offset[sAxis] * textureScale, offset[tAxis] * textureScale, 0.0f, 1.0f);
}

void
SoVertexRuns::getFaceTriangles(const Run & run, std::vector<int> & triangles) const
{
  triangles.clear();
  if (run.count < 3) return;
  if (!concaveFaces || run.count == 3) {
    // Five corners give 0 1 2, 0 2 3, 0 3 4, numbered from the run's first corner.
    for (int32_t i = 2; i < run.count; ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    return;
  }
  std::vector<SbVec3f> points(static_cast<size_t>(run.count));
  const SoVertexCorner * faceCorners = getCorners(run);
  for (int32_t i = 0; i < run.count; ++i) points[static_cast<size_t>(i)] = getPoint(faceCorners[i]);
  SoPolygonTriangulator::triangulate(points.data(), run.count, triangles);
}

void
SoVertexRuns::keepTriangles()
{
  trianglePoints.clear();
  triangleRuns.clear();
  blockBoxes.clear();
  keptBox.makeEmpty();
  std::vector<int> triangles;
  for (size_t r = 0; r < runs.size(); ++r) {
    const Run & run = runs[r];
    if (run.kind != FACE) continue;
    getFaceTriangles(run, triangles);
    const SoVertexCorner * faceCorners = getCorners(run);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      // Triangles 0, 32, 64 and so on open a new box. The test relies on triangleRuns growing only
      // after the triangle's points are in, and a block may span several faces.
      if (triangleRuns.size() % trianglesPerBlock == 0) blockBoxes.emplace_back();
      for (size_t k = 0; k < 3; ++k) {
        trianglePoints.push_back(getPoint(faceCorners[triangles[t + k]]));
        blockBoxes.back().extendBy(trianglePoints.back());
      }
      keptBox.extendBy(blockBoxes.back());
      triangleRuns.push_back(static_cast<int32_t>(r));
    }
  }
  trianglesKept = TRUE;
}
