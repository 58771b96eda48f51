/*
 * Turns a consecutive stretch of the current coordinates into runs of corners for subclasses to
 * draw or count. A subclass first calls setUpRuns, which puts the coordinate, normal and texture
 * arrays into the layout and settles the two bindings. It then passes the same bindings to
 * layOutRuns or layOutFaces, which ask them for a material and a normal index at each corner.
 * Corners hold absolute coordinate indices, so startIndex shifts materials and normals bound per
 * vertex as well as positions.
 */
#include <Inventor/nodes/SoNonIndexedShape.h>

#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoVertexBinding.h>

#include <algorithm>

SO_NODE_ABSTRACT_SOURCE(SoNonIndexedShape)

void
SoNonIndexedShape::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoNonIndexedShape, SoVertexShape, "VertexShape");
}

SoNonIndexedShape::SoNonIndexedShape()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoNonIndexedShape);
  SO_NODE_ADD_FIELD(startIndex, (0));
}

SoNonIndexedShape::~SoNonIndexedShape() = default;

int32_t
SoNonIndexedShape::getFirstVertex(SoState * state, const char * source) const
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  const int32_t numCoords = coords ? coords->getNum() : 0;
  const int32_t first = startIndex.getValue();
  // An index equal to numCoords passes without a warning and means an empty stretch. With 10
  // coordinates, 10 is returned as it is, 12 is clamped to 10 with a warning, and -3 becomes 0.
  if (first >= 0 && first <= numCoords) return first;
  if (source) SoDebugError::postWarning(source, "startIndex %d outside the %d coordinates; clamped", first, numCoords);
  return std::max(0, std::min(first, numCoords));
}

void
SoNonIndexedShape::computeCoordBBox(SoAction * action, int numVertices, SbBox3f & box, SbVec3f & center)
{
  SoState * state = action->getState();
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  const int32_t numCoords = coords ? coords->getNum() : 0;
  const int32_t first = getFirstVertex(state, "SoNonIndexedShape::computeCoordBBox");
  // This cannot be negative, because getFirstVertex answers at most numCoords; a start at the very
  // end gives an empty box request of 0 points.
  const int32_t available = numCoords - first;
  const int32_t count = numVertices < 0 ? available : std::min<int32_t>(numVertices, available);
  boundCoordinates(coords, nullptr, count, first, box, center);
}

void
SoNonIndexedShape::getRunLengths(const SoMFInt32 & numVertices, int32_t first, int32_t numCoords,
                                 std::vector<int32_t> & lengths, const char * source)
{
  lengths.clear();
  // When nothing is left the loop does not run at all, so an empty coordinate set gives no runs
  // and no warnings.
  int32_t left = std::max(0, numCoords - first);
  int negative = 0;
  for (int i = 0; i < numVertices.getNum() && left > 0; ++i) {
    int32_t count = numVertices[i];
    // The -1 must be replaced before the test for negative counts, or it would be skipped as
    // invalid. With first 2 and 10 coordinates, the list 3, -1, 4 gives lengths 3 and 5; the 4 is
    // not read because left has reached 0.
    if (count == -1) count = left;
    if (count < 0) {
      ++negative;
      // A skipped entry leaves no gap: 3, -2, 4 gives two lengths, and layOutRuns numbers them 0
      // and 1. A count of zero, by contrast, is stored and keeps a run number of its own.
      continue;
    }
    if (count > left) {
      if (source)
        SoDebugError::postWarning(source, "numVertices asks for %d vertices where %d are left; cut", count, left);
      count = left;
    }
    lengths.push_back(count);
    left -= count;
  }
  if (negative > 0 && source) SoDebugError::postWarning(source, "%d negative vertex counts skipped", negative);
}

void
SoNonIndexedShape::layOutRuns(SoVertexRuns::Kind kind, const std::vector<int32_t> & lengths, int32_t first,
                              SoVertexBinding & materials, SoVertexBinding & normals, SoVertexRuns & runs)
{
  // The vertex index carries on from one run to the next and is not reset, so the runs use
  // adjacent stretches of the coordinates.
  int32_t vertex = first;
  int32_t segmentBase = 0;  // segments of the polylines before
  for (size_t r = 0; r < lengths.size(); ++r) {
    const int32_t run = static_cast<int32_t>(r);
    const int32_t count = lengths[r];
    // Polylines pass the number of segments before them in place of the run number. Lengths 4 and
    // 3 have 3 and 2 segments, so the second polyline starts at 3.
    runs.beginRun(kind, run, kind == SoVertexRuns::POLYLINE ? segmentBase : run);
    for (int32_t i = 0; i < count; ++i, ++vertex) {
      SoVertexCounters at;
      at.position = vertex;
      at.vertex = vertex;
      // Points are numbered by coordinate index, so with first at 5 the first point is part 5 and
      // face 5, not 0.
      at.part = kind == SoVertexRuns::POINTS ? vertex : run;
      at.face = kind == SoVertexRuns::POINTS ? vertex : run;
      SoVertexCorner corner;
      corner.coord = vertex;
      corner.texCoord = vertex;
      corner.material = materials.index(at);
      corner.normal = normals.index(at);
      runs.addCorner(corner);
    }
    runs.endRun();
    // A run of one vertex or none has no segment; without the lower limit an empty run would move
    // the base back by one.
    segmentBase += std::max(0, count - 1);
  }
}

SbBool
SoNonIndexedShape::setUpRuns(SoState * state, SbBool generateNormals, SoVertexRuns & runs,
                             SoVertexBinding & materials, SoVertexBinding & normals)
{
  const SoCoordinateElement * coords = nullptr;
  const SbVec3f * normalArray = nullptr;
  int32_t numNormals = 0;
  const SbBool generated = getVertexData(state, coords, normalArray, numNormals, generateNormals);
  runs.setCoordinates(coords);
  runs.setNormals(numNormals, normalArray);
  setUpTextureCoordinates(state, runs);

  // The bindings are read after getVertexData. For normals the order of the tests matters: a
  // missing array overrules the state's binding, and generated normals are bound per vertex
  // whatever the state says.
  materials = SoVertexBinding::fromElement(SoMaterialBindingElement::get(state));
  if (!normalArray)
    normals = SoVertexBinding(SoVertexBinding::OVERALL);
  else if (generated)
    normals = SoVertexBinding(SoVertexBinding::PER_VERTEX);
  else
    normals = SoVertexBinding::fromElement(SoNormalBindingElement::get(state));
  runs.materialsVary = materials.getFollows() != SoVertexBinding::OVERALL;
  runs.normalsVary = normals.getFollows() != SoVertexBinding::OVERALL;
  return generated;
}

void
SoNonIndexedShape::layOutFaces(const FaceList & faces, SbBool generatedNormals, SoVertexBinding & materials,
                               SoVertexBinding & normals, SoVertexRuns & runs)
{
  SoVertexCounters at;
  // Counts the corners laid out so far, without the -1 entries, to match the order of generated
  // normals. For 0, 1, 2, -1, 2, 1, 3, -1 coordinate 2 takes normal 2 in the first face and normal
  // 3 in the second.
  int32_t position = 0;
  SbBool inFace = FALSE;
  for (size_t i = 0; i < faces.indices.size(); ++i) {
    const int32_t index = faces.indices[i];
    if (index == -1) {
      if (inFace) runs.endRun();
      inFace = FALSE;
      // The face number advances at each -1, even when the face had no corners, so that it stays
      // in step with the entries of parts.
      ++at.face;
      continue;
    }
    // A face beyond the end of parts falls back to part 0 instead of reading past the vector.
    at.part = at.face < static_cast<int32_t>(faces.parts.size()) ? faces.parts[static_cast<size_t>(at.face)] : 0;
    if (!inFace) runs.beginRun(SoVertexRuns::FACE, at.part, at.face);
    inFace = TRUE;
    at.position = index;
    at.vertex = index;
    SoVertexCorner corner;
    corner.coord = index;
    corner.texCoord = index;
    corner.material = materials.index(at);
    corner.normal = generatedNormals ? position : normals.index(at);
    ++position;
    runs.addCorner(corner);
  }
  // Closes the last face when the list does not end in -1.
  if (inFace) runs.endRun();
}

void
SoNonIndexedShape::generateFaceNormals(SoState * state, const FaceList & faces, SoNormalCache * cache)
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  const int32_t numCoords = coords ? coords->getNum() : 0;
  // The whole coordinate set is copied, not just the part from startIndex on, because the face
  // list holds absolute indices into it.
  std::vector<SbVec3f> points(static_cast<size_t>(numCoords));
  for (int32_t i = 0; i < numCoords; ++i) points[static_cast<size_t>(i)] = coords->get3(i);
  cache->generatePerVertex(points.data(), numCoords, faces.indices.data(), static_cast<int>(faces.indices.size()),
                           SoCreaseAngleElement::get(state), !isClockwise(state));
}
