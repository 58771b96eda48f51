#include <Inventor/nodes/SoNonIndexedShape.h>

#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/errors/SoDebugError.h>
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
  const int32_t available = numCoords - first;
  const int32_t count = numVertices < 0 ? available : std::min<int32_t>(numVertices, available);
  boundCoordinates(coords, nullptr, count, first, box, center);
}

void
SoNonIndexedShape::getRunLengths(const SoMFInt32 & numVertices, int32_t first, int32_t numCoords,
                                 std::vector<int32_t> & lengths, const char * source)
{
  lengths.clear();
  int32_t left = std::max(0, numCoords - first);
  int negative = 0;
  for (int i = 0; i < numVertices.getNum() && left > 0; ++i) {
    int32_t count = numVertices[i];
    if (count == -1) count = left;
    if (count < 0) {
      ++negative;
      continue;
    }
    if (count > left) {
      if (source) SoDebugError::postWarning(source, "numVertices asks for %d vertices where %d are left; cut", count, left);
      count = left;
    }
    lengths.push_back(count);
    left -= count;
  }
  if (negative > 0 && source) SoDebugError::postWarning(source, "%d negative vertex counts skipped", negative);
}

namespace {

// The face the corner at i of a run counts for under per-face bindings.
int32_t
faceOf(SoVertexRuns::Kind kind, int32_t run, int32_t faceBase, int32_t i)
{
  if (kind == SoVertexRuns::TRIANGLE_STRIP) return faceBase + std::max(0, i - 2);
  return run;
}

} // namespace

void
SoNonIndexedShape::layOutRuns(SoVertexRuns::Kind kind, const std::vector<int32_t> & lengths, int32_t first,
                              SoVertexBinding & materials, SoVertexBinding & normals, SoVertexRuns & runs)
{
  int32_t vertex = first;
  int32_t faceBase = 0;     // triangles of the strips before
  int32_t segmentBase = 0;  // segments of the polylines before
  for (size_t r = 0; r < lengths.size(); ++r) {
    const int32_t run = static_cast<int32_t>(r);
    const int32_t count = lengths[r];
    const int32_t detailFace = kind == SoVertexRuns::POLYLINE ? segmentBase
                               : kind == SoVertexRuns::FACE   ? run
                                                              : faceBase;
    runs.beginRun(kind, run, detailFace);
    for (int32_t i = 0; i < count; ++i, ++vertex) {
      SoVertexCounters at;
      at.position = vertex;
      at.vertex = vertex;
      at.part = kind == SoVertexRuns::POINTS ? vertex : run;
      at.face = kind == SoVertexRuns::POINTS ? vertex : faceOf(kind, run, faceBase, i);
      SoVertexCorner corner;
      corner.coord = vertex;
      corner.texCoord = vertex;
      corner.material = materials.index(at);
      corner.normal = normals.index(at);
      runs.addCorner(corner);
    }
    runs.endRun();
    faceBase += std::max(0, count - 2);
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
