#include <Inventor/misc/SoNormalGenerator.h>

#include <Inventor/SbBSPTree.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/errors/SoDebugError.h>

#include <algorithm>
#include <cmath>

namespace {

const float pi = 3.14159265358979323846f;

// Growing storage on a guess is fine; a wild guess is not.
const int maxReservedVertices = 1 << 20;

SbBool
isInRange(int index, int count, const char * what, const char * source)
{
  if (index >= 0 && index < count) return TRUE;
  SoDebugError::post(source, "%s %d out of range (%d in all)", what, index, count);
  return FALSE;
}

} // namespace

// The faces with area that have a vertex at each distinct position, as
// lists in one array, each with its weight there: the angle of its corner
// (or corners) at the position. A face's normal counts in proportion to
// its angle, so splitting a face into triangles leaves the normals as
// they were.
struct SoNormalGenerator::PositionFaces {
  std::vector<int> positionOf; // per vertex
  std::vector<int> firstFace;  // per position, plus the end
  std::vector<int> faces;
  std::vector<float> weights;
  std::vector<SbVec3f> normalSums; // per position, weighted

  SbVec3f weighted(const SoNormalGenerator & generator, int i) const;
};

SoNormalGenerator::SoNormalGenerator(SbBool isCCW, int approxNumVertices) : ccw(isCCW)
{
  const int reserved = std::clamp(approxNumVertices, 0, maxReservedVertices);
  vertices.reserve(static_cast<size_t>(reserved));
}

void
SoNormalGenerator::closeOpenPolygon(const char * source)
{
  if (openPolygonStart < 0) return;
  SoDebugError::postWarning(source, "the polygon begun before is still open; it is ended here");
  endPolygon();
}

void
SoNormalGenerator::beginPolygon()
{
  closeOpenPolygon("SoNormalGenerator::beginPolygon");
  openPolygonStart = getNumVertices();
}

void
SoNormalGenerator::polygonVertex(const SbVec3f & point)
{
  if (openPolygonStart < 0) {
    SoDebugError::postWarning("SoNormalGenerator::polygonVertex",
                              "vertex outside beginPolygon() and endPolygon(); a polygon is begun");
    openPolygonStart = getNumVertices();
  }
  vertices.push_back(point);
}

void
SoNormalGenerator::endPolygon()
{
  if (openPolygonStart < 0) {
    SoDebugError::postWarning("SoNormalGenerator::endPolygon", "no polygon was begun");
    return;
  }
  const int start = openPolygonStart;
  openPolygonStart = -1;
  if (start < getNumVertices()) addFace(start);
}

void
SoNormalGenerator::triangle(const SbVec3f & p0, const SbVec3f & p1, const SbVec3f & p2)
{
  closeOpenPolygon("SoNormalGenerator::triangle");
  const int start = getNumVertices();
  vertices.push_back(p0);
  vertices.push_back(p1);
  vertices.push_back(p2);
  addFace(start);
}

void
SoNormalGenerator::addFace(int start)
{
  faceStarts.push_back(start);
  faceNormals.push_back(computeFaceNormal(start, getNumVertices()));
}

int
SoNormalGenerator::faceEnd(int face) const
{
  return face + 1 < getNumFaces() ? faceStarts[static_cast<size_t>(face) + 1]
                                  : (openPolygonStart >= 0 ? openPolygonStart : getNumVertices());
}

SbBool
SoNormalGenerator::hasArea(int face) const
{
  const SbVec3f & n = faceNormals[static_cast<size_t>(face)];
  return n[0] != 0.0f || n[1] != 0.0f || n[2] != 0.0f;
}

SbVec3f
SoNormalGenerator::computeFaceNormal(int start, int end) const
{
  // The sum of the fan's cross products is the polygon's area vector, for
  // concave polygons too; in double, and relative to the first vertex, so
  // that small faces far from the origin keep their direction.
  const SbVec3d origin(vertices[static_cast<size_t>(start)]);
  SbVec3d n(0.0, 0.0, 0.0);
  for (size_t i = static_cast<size_t>(start) + 1; i + 1 < static_cast<size_t>(end); ++i)
    n += (SbVec3d(vertices[i]) - origin).cross(SbVec3d(vertices[i + 1]) - origin);
  const double length = n.length();
  // NaN or infinite coordinates leave no usable direction either.
  if (!(length > 0.0) || !std::isfinite(length)) return SbVec3f(0.0f, 0.0f, 0.0f);
  n *= (ccw ? 1.0 : -1.0) / length;
  return SbVec3f(n);
}

const SbVec3f &
SoNormalGenerator::getDefaultNormal()
{
  static const SbVec3f normal(0.0f, 0.0f, 1.0f);
  return normal;
}

const SbVec3f &
SoNormalGenerator::getFaceNormal(int face) const
{
  if (!isInRange(face, getNumFaces(), "face", "SoNormalGenerator::getFaceNormal"))
    return getDefaultNormal();
  return hasArea(face) ? faceNormals[static_cast<size_t>(face)] : getDefaultNormal();
}

void
SoNormalGenerator::generate(float creaseAngle)
{
  closeOpenPolygon("SoNormalGenerator::generate");
  if (std::isnan(creaseAngle)) {
    SoDebugError::postWarning("SoNormalGenerator::generate",
                              "crease angle is not a number; the faces are flat");
    creaseAngle = 0.0f;
  }
  normals.assign(vertices.size(), getDefaultNormal());
  if (creaseAngle <= 0.0f)
    generateFlat();
  else
    generateSmooth(std::min(creaseAngle, pi));
}

void
SoNormalGenerator::generateFlat()
{
  for (int face = 0; face < getNumFaces(); ++face) {
    const SbVec3f & normal = getFaceNormal(face);
    for (int v = faceStarts[static_cast<size_t>(face)]; v < faceEnd(face); ++v)
      normals[static_cast<size_t>(v)] = normal;
  }
}

float
SoNormalGenerator::cornerAngle(int face, int vertex) const
{
  const int start = faceStarts[static_cast<size_t>(face)];
  const int end = faceEnd(face);
  const int previous = vertex == start ? end - 1 : vertex - 1;
  const int next = vertex + 1 == end ? start : vertex + 1;
  // In double, as the face normal is: edges between far-apart floats do
  // not overflow.
  const SbVec3d corner(vertices[static_cast<size_t>(vertex)]);
  const SbVec3d a = SbVec3d(vertices[static_cast<size_t>(previous)]) - corner;
  const SbVec3d b = SbVec3d(vertices[static_cast<size_t>(next)]) - corner;
  return float(std::atan2(a.cross(b).length(), a.dot(b)));
}

void
SoNormalGenerator::collectFacesAround(PositionFaces & around) const
{
  // Equal positions are found by hashing, so the work grows with the number
  // of vertices times the number of faces that meet at a point.
  around.positionOf.resize(vertices.size());
  SbBSPTree positions(64, static_cast<int>(std::min(vertices.size(), size_t(maxReservedVertices))));
  for (size_t v = 0; v < vertices.size(); ++v)
    around.positionOf[v] = positions.addPoint(vertices[v]);
  const size_t numPositions = static_cast<size_t>(positions.numPoints());

  // Vertices of one face are given one after another, so repeats of a face
  // at a position come in a row: one remembered face per position tells a
  // repeat, whose corner adds to the face's weight there.
  std::vector<int> lastFace;
  auto forEachCorner = [&](auto && visit) {
    lastFace.assign(numPositions, -1);
    for (int face = 0; face < getNumFaces(); ++face) {
      if (!hasArea(face)) continue;
      for (int v = faceStarts[static_cast<size_t>(face)]; v < faceEnd(face); ++v) {
        const size_t p = static_cast<size_t>(around.positionOf[static_cast<size_t>(v)]);
        visit(p, face, v, lastFace[p] == face);
        lastFace[p] = face;
      }
    }
  };

  std::vector<int> & first = around.firstFace;
  first.assign(numPositions + 1, 0);
  forEachCorner([&](size_t p, int, int, SbBool repeat) {
    if (!repeat) ++first[p + 1];
  });
  for (size_t p = 0; p < numPositions; ++p) first[p + 1] += first[p];
  around.faces.resize(static_cast<size_t>(first[numPositions]));
  around.weights.assign(around.faces.size(), 0.0f);
  std::vector<int> next(first.begin(), first.end() - 1);
  forEachCorner([&](size_t p, int face, int v, SbBool repeat) {
    if (!repeat) around.faces[static_cast<size_t>(next[p]++)] = face;
    around.weights[static_cast<size_t>(next[p] - 1)] += cornerAngle(face, v);
  });

  around.normalSums.assign(numPositions, SbVec3f(0.0f, 0.0f, 0.0f));
  for (size_t p = 0; p < numPositions; ++p)
    for (int i = first[p]; i < first[p + 1]; ++i) around.normalSums[p] += around.weighted(*this, i);
}

SbVec3f
SoNormalGenerator::PositionFaces::weighted(const SoNormalGenerator & generator, int i) const
{
  const size_t at = static_cast<size_t>(i);
  return weights[at] * generator.faceNormals[static_cast<size_t>(faces[at])];
}

void
SoNormalGenerator::generateSmooth(float creaseAngle)
{
  PositionFaces around;
  collectFacesAround(around);
  // Faces meet at less than the crease angle when their normals' dot
  // product exceeds its cosine; at pi every face at a position counts.
  const float minCos = creaseAngle >= pi ? -2.0f : std::cos(creaseAngle);
  for (int face = 0; face < getNumFaces(); ++face)
    for (int v = faceStarts[static_cast<size_t>(face)]; v < faceEnd(face); ++v)
      normals[static_cast<size_t>(v)] =
          smoothNormal(face, around, around.positionOf[static_cast<size_t>(v)], minCos);
}

SbVec3f
SoNormalGenerator::smoothNormal(int face, const PositionFaces & around, int position,
                                float minCos) const
{
  const size_t p = static_cast<size_t>(position);
  SbVec3f sum;
  if (!hasArea(face) || minCos < -1.0f) {
    sum = around.normalSums[p];
  } else {
    // The face itself always counts, whatever rounding makes of its own
    // dot product.
    const SbVec3f & own = faceNormals[static_cast<size_t>(face)];
    for (int i = around.firstFace[p]; i < around.firstFace[p + 1]; ++i) {
      const int other = around.faces[static_cast<size_t>(i)];
      if (other == face || own.dot(faceNormals[static_cast<size_t>(other)]) > minCos)
        sum += around.weighted(*this, i);
    }
  }
  // Faces that cancel out, or corners without an angle, leave the face its
  // own normal.
  if (sum.normalize() == 0.0f) return getFaceNormal(face);
  return sum;
}

const SbVec3f *
SoNormalGenerator::getNormals() const
{
  return normals.empty() ? NULL : normals.data();
}

const SbVec3f &
SoNormalGenerator::getNormal(int index) const
{
  if (!isInRange(index, getNumNormals(), "normal", "SoNormalGenerator::getNormal"))
    return getDefaultNormal();
  return normals[static_cast<size_t>(index)];
}

void
SoNormalGenerator::setNormal(int index, const SbVec3f & normal)
{
  if (!isInRange(index, getNumNormals(), "normal", "SoNormalGenerator::setNormal")) return;
  normals[static_cast<size_t>(index)] = normal;
}

void
SoNormalGenerator::setNumNormals(int num)
{
  if (num < 0) {
    SoDebugError::post("SoNormalGenerator::setNumNormals", "negative number of normals %d", num);
    return;
  }
  normals.resize(static_cast<size_t>(num), getDefaultNormal());
}
