/*
 * Turns the index fields and the bindings in the state into runs of corners that face sets and
 * line sets share. layOutIndexed walks coordIndex once, opening a run at the first index after a
 * -1 and closing it at the next -1, and gives each corner its coordinate, material, normal and
 * texture indices. setUpNormals chooses between given, generated and no normals, and
 * reattachIndexed uses it again to give a kept layout the sources of the current traversal.
 */
#include <Inventor/nodes/SoIndexedShape.h>

#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoVertexBinding.h>

#include <algorithm>

SO_NODE_ABSTRACT_SOURCE(SoIndexedShape)

void
SoIndexedShape::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoIndexedShape, SoVertexShape, "VertexShape");
}

SoIndexedShape::SoIndexedShape()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoIndexedShape);
  SO_NODE_ADD_FIELD(coordIndex, (0));
  SO_NODE_ADD_FIELD(materialIndex, (-1));
  SO_NODE_ADD_FIELD(normalIndex, (-1));
  SO_NODE_ADD_FIELD(textureCoordIndex, (-1));
}

SoIndexedShape::~SoIndexedShape() = default;

void
SoIndexedShape::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  boundCoordinates(SoCoordinateElement::getInstance(action->getState()), coordIndex.getValues(0), coordIndex.getNum(),
                   0, box, center);
}

// An empty list and the default single -1 both mean that coordIndex serves instead. The result is
// a reference to a field of this node, so it is valid only as long as the node.
const SoMFInt32 &
SoIndexedShape::indicesOr(const SoMFInt32 & list) const
{
  if (list.getNum() == 0 || (list.getNum() == 1 && list[0] == -1)) return coordIndex;
  return list;
}

// Gives the runs their coordinates and normals and sets the binding that picks a normal for each
// corner. Returns TRUE when the normals were generated; the caller then has to number them itself,
// because normalIndex does not apply to them.
SbBool
SoIndexedShape::setUpNormals(SoState * state, SbBool generateNormals, SoVertexRuns & runs, SoVertexBinding & normals)
{
  const SoCoordinateElement * coords = nullptr;
  const SbVec3f * normalArray = nullptr;
  int32_t numNormals = 0;
  const SbBool generated = getVertexData(state, coords, normalArray, numNormals, generateNormals);
  runs.setCoordinates(coords);
  runs.setNormals(numNormals, normalArray);
  if (!normalArray) {
    // With no normal array there is nothing to look up, so no normal index varies and none can be
    // reported missing.
    normals = SoVertexBinding(SoVertexBinding::OVERALL);
  } else if (generated) {
    // One generated normal for every index that is not -1.
    normals = SoVertexBinding(SoVertexBinding::PER_VERTEX);
  } else {
    const SoMFInt32 & list = indicesOr(normalIndex);
    normals = SoVertexBinding::fromElement(SoNormalBindingElement::get(state), list.getValues(0), list.getNum());
  }
  return generated;
}

void
SoIndexedShape::layOutIndexed(SoState * state, SoVertexRuns::Kind kind, SbBool generateNormals, SoVertexRuns & runs,
                              const char * source)
{
  SoVertexBinding normals;
  const SbBool generated = setUpNormals(state, generateNormals, runs, normals);
  runs.setTextureCoordinates(SoTextureCoordinateElement::getInstance(state));
  const SoMFInt32 & materialList = indicesOr(materialIndex);
  SoVertexBinding materials = SoVertexBinding::fromElement(SoMaterialBindingElement::get(state),
                                                           materialList.getValues(0), materialList.getNum());
  runs.materialsVary = materials.getFollows() != SoVertexBinding::OVERALL;
  runs.normalsVary = normals.getFollows() != SoVertexBinding::OVERALL;
  const SoMFInt32 & textureList = indicesOr(textureCoordIndex);
  const SbBool texturePerVertex =
      SoTextureCoordinateBindingElement::get(state) == SoTextureCoordinateBindingElement::PER_VERTEX;
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  const int32_t numCoords = coords ? coords->getNum() : 0;

  const int32_t * indices = coordIndex.getValues(0);
  const int num = coordIndex.getNum();
  runs.reserve(num);
  SoVertexCounters at;
  int outside = 0;
  int missingTexture = 0;
  int32_t segments = 0;
  int32_t usable = 0;  // the generated normals skip unusable indices
  SbBool inRun = FALSE;
  for (int i = 0; i < num; ++i) {
    const int32_t index = indices[i];
    if (index == -1) {
      // A -1 with no run open, at the start or after another -1, makes no face: 0, 1, 2, -1, -1,
      // 3, 4, 5 gives faces 0 and 1, not 0 and 2.
      if (inRun) {
        // Only corners that were kept count. A run whose indices were all unusable has none, and
        // the 0 keeps the sum from going down.
        segments += std::max(0, runs.getNumCornersInRun() - 1);
        runs.endRun();
        ++at.face;
        ++at.part;
      }
      inRun = FALSE;
      continue;
    }
    if (!inRun) {
      // Polylines are numbered by their first segment: for 0, 1, 2, -1, 3, 4 the second line
      // starts at segment 2, while as a face it would have number 1.
      runs.beginRun(kind, at.part, kind == SoVertexRuns::POLYLINE ? segments : at.face);
      inRun = TRUE;
    }
    at.position = i;
    SoVertexCorner corner;
    corner.material = materials.index(at);
    corner.normal = normals.index(at);
    // Counted before the range test, so values bound per vertex keep their place. With 4
    // coordinates and indices 0, 9, 1 the last corner is vertex 2, but takes generated normal 1.
    const int32_t vertex = at.vertex++;
    if (index < 0 || index >= numCoords) {
      ++outside;
      continue;
    }
    corner.coord = index;
    if (generated) corner.normal = usable++;
    if (texturePerVertex) {
      corner.texCoord = vertex;
    } else if (i < textureList.getNum()) {
      corner.texCoord = textureList[i];
    } else {
      ++missingTexture;
      corner.texCoord = index;
    }
    runs.addCorner(corner);
  }
  // The last run may end with the list instead of a -1.
  if (inRun) runs.endRun();
  if (outside > 0)
    SoDebugError::postWarning(source, "%d coordinate indices outside 0..%d skipped", outside, numCoords - 1);
  warnMissing(source, "materialIndex", materials.getNumMissing());
  warnMissing(source, "normalIndex", normals.getNumMissing());
  warnMissing(source, "textureCoordIndex", missingTexture);
}

// Leaves the corners and their indices as they are and replaces only what those indices point
// into. It is right only while the shape and the bindings are unchanged and with the same
// generateNormals as the layout; the normal binding worked out here is dropped.
void
SoIndexedShape::reattachIndexed(SoState * state, SbBool generateNormals, SoVertexRuns & runs)
{
  SoVertexBinding normals;
  setUpNormals(state, generateNormals, runs, normals);
  runs.setTextureCoordinates(SoTextureCoordinateElement::getInstance(state));
}

void
SoIndexedShape::warnMissing(const char * source, const char * what, int missing)
{
  if (missing > 0) SoDebugError::postWarning(source, "%s too short: %d look-ups beyond it took index 0", what, missing);
}
