/*
 * Draws, picks, counts and bounds triangle strips by turning them into separate triangles.
 * getRunLengths settles how many vertices each strip has, getTriangles writes the strips out as a
 * face list, and layOut spreads that list with its bindings into runs for the base class to
 * render, generate or count. Normal generation uses the same face list, so its faces are the drawn
 * ones.
 */
#include <Inventor/nodes/SoTriangleStripSet.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoVertexBinding.h>
#include <Inventor/misc/SoVertexRuns.h>

SO_NODE_SOURCE(SoTriangleStripSet)

void
SoTriangleStripSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTriangleStripSet, SoNonIndexedShape, "NonIndexedShape");
}

SoTriangleStripSet::SoTriangleStripSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTriangleStripSet);
  SO_NODE_ADD_FIELD(numVertices, (-1));
}

SoTriangleStripSet::~SoTriangleStripSet() = default;

void
SoTriangleStripSet::getRunLengths(SoState * state, std::vector<int32_t> & lengths, int32_t & first,
                                   const char * source) const
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  first = getFirstVertex(state, source);
  // With no coordinate element the count passed on is 0.
  inherited::getRunLengths(numVertices, first, coords ? coords->getNum() : 0, lengths, source);
}

SoNonIndexedShape::FaceList
SoTriangleStripSet::getTriangles(SoState * state, const char * source) const
{
  std::vector<int32_t> lengths;
  int32_t vertex = 0;
  getRunLengths(state, lengths, vertex, source);
  // Every other triangle turns round, so that all keep the strip's winding.
  FaceList triangles;
  // A strip of 4 vertices starting at 0 gives 0 1 2 -1 and, for the odd i = 3, 2 1 3 -1. Each
  // triangle also records its strip in parts. A strip shorter than 3 gives no triangle.
  for (size_t strip = 0; strip < lengths.size(); ++strip) {
    for (int32_t i = 2; i < lengths[strip]; ++i) {
      const int32_t v = vertex + i;
      const SbBool odd = (i % 2) == 1;
      triangles.indices.insert(triangles.indices.end(), {odd ? v - 1 : v - 2, odd ? v - 2 : v - 1, v, -1});
      triangles.parts.push_back(static_cast<int32_t>(strip));
    }
    // Short strips move the start on as well, so later strips keep their own coordinates.
    vertex += lengths[strip];
  }
  return triangles;
}

void
SoTriangleStripSet::layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source)
{
  SoVertexBinding materials;
  SoVertexBinding normals;
  // setUpRuns fills in both bindings and says whether the normals are generated; layOutFaces needs
  // all three.
  const SbBool generated = setUpRuns(state, needNormals, runs, materials, normals);
  layOutFaces(getTriangles(state, source), generated, materials, normals, runs);
}

void
SoTriangleStripSet::GLRender(SoGLRenderAction * action)
{
  // The scope must open before shouldGLRender and layOut read the state, and it closes on the
  // early return too.
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoVertexRuns runs;
  layOut(action->getState(), isLit(action->getState()), runs, "SoTriangleStripSet::GLRender");
  renderRuns(action, runs);
}

void
SoTriangleStripSet::generatePrimitives(SoAction * action)
{
  // No scope is opened here: the base class's callback and rayPick hold one round their inherited
  // calls.
  SoVertexRuns runs;
  layOut(action->getState(), TRUE, runs, "SoTriangleStripSet::generatePrimitives");
  generateRuns(action, runs);
}

void
SoTriangleStripSet::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  SoVertexRuns runs;
  // Counting needs no normals, so none are generated for it.
  layOut(action->getState(), FALSE, runs, "SoTriangleStripSet::getPrimitiveCount");
  countRuns(action, runs);
}

void
SoTriangleStripSet::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  std::vector<int32_t> lengths;
  int32_t first = 0;
  getRunLengths(action->getState(), lengths, first, "SoTriangleStripSet::computeBBox");
  // The strips use consecutive coordinates, so the sum of their lengths is enough to bound them.
  int total = 0;
  for (const int32_t length : lengths) total += length;
  computeCoordBBox(action, total, box, center);
}

SbBool
SoTriangleStripSet::generateDefaultNormals(SoState * state, SoNormalCache * cache)
{
  generateFaceNormals(state, getTriangles(state, nullptr), cache);
  return TRUE;
}
