/*
 * Turns consecutive coordinates into polygons. getRunLengths finds the first vertex and the number
 * of vertices in each face, and layOut combines these with the material and normal bindings into a
 * SoVertexRuns. Rendering, primitive generation and counting each build such runs afresh and pass
 * them to the base class. The bounding box and the default normals need only the lengths, so they
 * skip the layout.
 */
#include <Inventor/nodes/SoFaceSet.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoVertexBinding.h>
#include <Inventor/misc/SoVertexRuns.h>

SO_NODE_SOURCE(SoFaceSet)

void
SoFaceSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoFaceSet, SoNonIndexedShape, "NonIndexedShape");
}

SoFaceSet::SoFaceSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoFaceSet);
  SO_NODE_ADD_FIELD(numVertices, (-1));
}

SoFaceSet::~SoFaceSet() = default;

// Drawing, box and normals all take their lengths from here, which keeps them agreed on which
// vertex belongs to which face. Without a coordinate element the number of coordinates passed on
// is 0.
void
SoFaceSet::getRunLengths(SoState * state, std::vector<int32_t> & lengths, int32_t & first,
                          const char * source) const
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  first = getFirstVertex(state, source);
  inherited::getRunLengths(numVertices, first, coords ? coords->getNum() : 0, lengths, source);
}

void
SoFaceSet::layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source)
{
  SoVertexBinding materials;
  SoVertexBinding normals;
  setUpRuns(state, needNormals, runs, materials, normals);
  std::vector<int32_t> lengths;
  int32_t first = 0;
  getRunLengths(state, lengths, first, source);
  layOutRuns(SoVertexRuns::FACE, lengths, first, materials, normals, runs);
  runs.concaveFaces = SoShapeHintsElement::getFaceType(state) == SoShapeHintsElement::UNKNOWN_FACE_TYPE;
}

void
SoFaceSet::GLRender(SoGLRenderAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoVertexRuns runs;
  layOut(action->getState(), isLit(action->getState()), runs, "SoFaceSet::GLRender");
  renderRuns(action, runs);
}

void
SoFaceSet::generatePrimitives(SoAction * action)
{
  SoVertexRuns runs;
  // Primitives are laid out with normals whatever the lighting; GLRender asks for them only when
  // lit, and counting does without.
  layOut(action->getState(), TRUE, runs, "SoFaceSet::generatePrimitives");
  generateRuns(action, runs);
}

void
SoFaceSet::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  SoVertexRuns runs;
  layOut(action->getState(), FALSE, runs, "SoFaceSet::getPrimitiveCount");
  countRuns(action, runs);
}

void
SoFaceSet::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  std::vector<int32_t> lengths;
  int32_t first = 0;
  getRunLengths(action->getState(), lengths, first, "SoFaceSet::computeBBox");
  // The box gets the number of vertices the faces use, not the number of coordinates: lengths 3
  // and 4 give 7 even if ten coordinates are set.
  int total = 0;
  for (const int32_t length : lengths) total += length;
  computeCoordBBox(action, total, box, center);
}

// Writes the faces out as an index list with -1 after each one. Lengths 3 and 4 starting at vertex
// 0 give 0 1 2 -1 3 4 5 6 -1. The vertex counter starts at the first vertex that getRunLengths
// reports and runs on from face to face without a reset.
SbBool
SoFaceSet::generateDefaultNormals(SoState * state, SoNormalCache * cache)
{
  std::vector<int32_t> lengths;
  int32_t vertex = 0;
  getRunLengths(state, lengths, vertex, nullptr);
  std::vector<int32_t> faces;
  for (const int32_t length : lengths) {
    for (int32_t i = 0; i < length; ++i) faces.push_back(vertex++);
    faces.push_back(-1);
  }
  generateCoordinateNormals(state, faces, cache);
  return TRUE;
}
