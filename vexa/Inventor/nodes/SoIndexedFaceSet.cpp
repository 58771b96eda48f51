/*
 * Draws, picks and counts indexed polygons from a layout of runs, one for each face, which the
 * base class makes from the index fields and the state. GLRender turns the layout into vertex
 * arrays and keeps them; ray picks keep the layout itself; other primitive generation and counting
 * lay out afresh. Both caches sit in SoIndexedFaceSetP and are guarded by an ArrayKey taken from
 * the state, so whatever the layout reads from the state has to show in the key or be attached
 * again on each use.
 */
#include <Inventor/nodes/SoIndexedFaceSet.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/misc/SoMaterialBundle.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoVertexArrayCache.h>
#include <Inventor/misc/SoVertexRuns.h>

#include <memory>
#include <vector>

SO_NODE_SOURCE(SoIndexedFaceSet)

namespace {

// What the drawing arrays were built from. The shape's node id changes
// with every change of the shape; element node ids with their nodes.
struct ArrayKey {
  uint32_t shapeId = 0;
  uint32_t coordId = 0;
  int32_t numCoords = 0;
  uint32_t normalId = 0;
  int32_t numNormals = 0;
  int materialBinding = 0;
  int normalBinding = 0;
  float creaseAngle = 0.0f;
  int vertexOrdering = 0;
  int faceType = 0;
  int textureBinding = 0;
  SbBool lit = FALSE;
  SbBool textured = FALSE;
  // Compared only when the colours vary from vertex to vertex.
  std::vector<uint32_t> colors;

  // Every member takes part. A new input of the layout or the arrays needs a member, a line in
  // arrayKeyOf and a term here, or stale arrays would go on being drawn.
  bool operator==(const ArrayKey & other) const
  {
    return shapeId == other.shapeId && coordId == other.coordId && numCoords == other.numCoords &&
           normalId == other.normalId && numNormals == other.numNormals && materialBinding == other.materialBinding &&
           normalBinding == other.normalBinding && creaseAngle == other.creaseAngle &&
           vertexOrdering == other.vertexOrdering && faceType == other.faceType &&
           textureBinding == other.textureBinding && lit == other.lit &&
           textured == other.textured && colors == other.colors;
  }
};

} // namespace

// The drawing arrays and what they were built from; the layout picks
// walk, and what it was laid out from.
class SoIndexedFaceSetP {
public:
  SbBool valid = FALSE;
  ArrayKey key;
  // Texture coordinates are matched through this element copy, since the key holds only their
  // binding. It is owned here and replaced on each rebuild.
  std::unique_ptr<SoElement> textureMatch;
  SoVertexArrayCache arrays;

  SbBool pickValid = FALSE;
  ArrayKey pickKey;
  // Kept apart from the drawing arrays, as picks use a different key: drawing and picking in turn
  // do not throw out each other's cache.
  SoVertexRuns pickRuns;
};

void
SoIndexedFaceSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoIndexedFaceSet, SoIndexedShape, "IndexedShape");
}

SoIndexedFaceSet::SoIndexedFaceSet() : pimpl(new SoIndexedFaceSetP)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoIndexedFaceSet);
}

SoIndexedFaceSet::~SoIndexedFaceSet()
{
  delete pimpl;
}

void
SoIndexedFaceSet::layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source)
{
  layOutIndexed(state, SoVertexRuns::FACE, needNormals, runs, source);
  // The flag comes from the shape hints in the state, which is why faceType is part of the key.
  runs.concaveFaces = SoShapeHintsElement::getFaceType(state) == SoShapeHintsElement::UNKNOWN_FACE_TYPE;
}

namespace {

// Colours matter to the drawing arrays only.
ArrayKey
arrayKeyOf(SoState * state, uint32_t shapeId, SbBool lit, SbBool textured, bool withColors = true)
{
  ArrayKey key;
  key.shapeId = shapeId;
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  // Without an element the id and the count are both 0, so the key still compares cleanly between
  // traversals.
  key.coordId = coords ? coords->getNodeId() : 0;
  key.numCoords = coords ? coords->getNum() : 0;
  const SoNormalElement * normals = SoNormalElement::getInstance(state);
  key.normalId = normals ? normals->getNodeId() : 0;
  key.numNormals = normals ? normals->getNum() : 0;
  key.materialBinding = SoMaterialBindingElement::get(state);
  key.normalBinding = SoNormalBindingElement::get(state);
  key.creaseAngle = SoCreaseAngleElement::get(state);
  key.vertexOrdering = SoShapeHintsElement::getVertexOrdering(state);
  key.faceType = SoShapeHintsElement::getFaceType(state);
  key.textureBinding = SoTextureCoordinateBindingElement::get(state);
  key.lit = lit;
  key.textured = textured;
  const SoLazyElement * lazy = SoLazyElement::getInstance(state);
  // With an OVERALL binding the colours stay out of the key, so changing a single overall colour
  // does not rebuild the arrays. With other bindings all packed colours are copied and compared by
  // value: changing one of three makes the keys differ.
  if (withColors && lazy && key.materialBinding != SoMaterialBindingElement::OVERALL)
    key.colors.assign(lazy->getPackedPointer(), lazy->getPackedPointer() + lazy->getNumPacked());
  return key;
}

} // namespace

void
SoIndexedFaceSet::GLRender(SoGLRenderAction * action)
{
  // The scope lasts until the method returns, so the key, the layout and the drawing all work from
  // the same state.
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoState * state = action->getState();
  const SbBool lit = isLit(state);
  const SbBool textured = SoMultiTextureEnabledElement::get(state, 0);
  ArrayKey key = arrayKeyOf(state, getNodeId(), lit, textured);
  const SoMultiTextureCoordinateElement * texture = SoTextureCoordinateElement::getInstance(state);
  // An untextured shape ignores texture coordinates. A textured one needs a kept match and a
  // current element that agree; if either is absent the arrays are built again.
  const SbBool textureSame =
      !textured || (pimpl->textureMatch && texture && pimpl->textureMatch->matches(texture));
  if (!pimpl->valid || !(pimpl->key == key) || !textureSame) {
    SoVertexRuns runs;
    // Normals are asked for only when lit, and lit is in the key, so switching lighting on leads
    // to a new layout with normals.
    layOut(state, lit, runs, "SoIndexedFaceSet::GLRender");
    pimpl->arrays.build(runs, state, lit, textured);

    // The key is stored only after the build, together with the match info, so that both describe
    // the arrays now held.
    pimpl->key = std::move(key);
    pimpl->textureMatch.reset(texture ? texture->copyMatchInfo() : nullptr);
    pimpl->valid = TRUE;
  }
  SoMaterialBundle materials(action);
  // The first material goes out before drawing because the arrays may hold no colours, and then
  // this is the colour the faces get.
  materials.sendFirst();
  pimpl->arrays.draw(state, lit, textured);
  // A colour array leaves GL's current colour undefined.
  if (pimpl->arrays.hasColors()) materials.forceSend(0);
}

// Picks come with every event, so their layout is kept, with its
// triangles, until the shape or what it takes from the state changes: the
// node ids of the shape and of the coordinate and normal nodes move on
// with every change of theirs.
void
SoIndexedFaceSet::generatePrimitives(SoAction * action)
{
  if (action->isOfType(SoRayPickAction::getClassTypeId())) {
    generateRuns(action, pickLayout(action->getState()));
    return;
  }
  SoVertexRuns runs;
  layOut(action->getState(), TRUE, runs, "SoIndexedFaceSet::generatePrimitives");
  generateRuns(action, runs);
}

const SoVertexRuns &
SoIndexedFaceSet::pickLayout(SoState * state)
{
  // The constants stand for what a pick layout always is: with normals, and not dependent on
  // texture. Changed texture coordinates need no new layout, because the corners hold only indices
  // and the coordinates are attached again below.
  ArrayKey key = arrayKeyOf(state, getNodeId(), TRUE, FALSE, false);
  if (pimpl->pickValid && pimpl->pickKey == key) {
    // The kept corners are still right, but the coordinate, normal and texture sources must be
    // those of the current traversal.
    reattachIndexed(state, TRUE, pimpl->pickRuns);
    return pimpl->pickRuns;
  }
  // Starts from empty runs, as the layout adds its runs to what it is given.
  pimpl->pickRuns = SoVertexRuns();
  layOut(state, TRUE, pimpl->pickRuns, "SoIndexedFaceSet::generatePrimitives");
  pimpl->pickRuns.keepTriangles();
  pimpl->pickKey = std::move(key);
  pimpl->pickValid = TRUE;
  return pimpl->pickRuns;
}

void
SoIndexedFaceSet::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  SoVertexRuns runs;
  // Counting needs no normals, so none are generated for it.
  layOut(action->getState(), FALSE, runs, "SoIndexedFaceSet::getPrimitiveCount");
  countRuns(action, runs);
}

SbBool
SoIndexedFaceSet::generateDefaultNormals(SoState * state, SoNormalCache * cache)
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  const int32_t numCoords = coords ? coords->getNum() : 0;
  std::vector<SbVec3f> points(static_cast<size_t>(numCoords));
  // Copied point by point through get3, which gives three-component points however the element
  // stores them.
  for (int32_t i = 0; i < numCoords; ++i) points[static_cast<size_t>(i)] = coords->get3(i);
  // The layout leaves unusable indices out; so do the normals, so that
  // the n-th usable index takes the n-th normal.
  std::vector<int32_t> usable;
  usable.reserve(static_cast<size_t>(coordIndex.getNum()));
  for (int i = 0; i < coordIndex.getNum(); ++i) {
    const int32_t index = coordIndex[i];
    // With 4 coordinates the indices 0, 1, 9, 2, -1 become 0, 1, 2, -1, and the three corners take
    // normals 0, 1 and 2. The test must accept the same indices as layOutIndexed does; otherwise
    // every normal after the first difference would land on the wrong corner.
    if (index == -1 || (index >= 0 && index < numCoords)) usable.push_back(index);
  }
  cache->generatePerVertex(points.data(), numCoords, usable.data(), static_cast<int>(usable.size()),
                           SoCreaseAngleElement::get(state), !isClockwise(state));
  return TRUE;
}
