/*
 * Builds quads out of a grid of coordinates and passes them to the base class for drawing,
 * generating, counting or normal generation. getGrid fits the two size fields to the coordinates
 * that exist, getQuads turns that grid into an indexed face list, and layOut combines the list
 * with the bindings into runs. Rendering, generating and counting each lay out fresh runs and
 * differ in whether they need normals and in what they do with the runs. The bounding box needs
 * the grid size alone and builds no quads.
 */
#include <Inventor/nodes/SoQuadMesh.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoVertexBinding.h>
#include <Inventor/misc/SoVertexRuns.h>

#include <algorithm>

SO_NODE_SOURCE(SoQuadMesh)

void
SoQuadMesh::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoQuadMesh, SoNonIndexedShape, "NonIndexedShape");
}

SoQuadMesh::SoQuadMesh()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoQuadMesh);
  // One by one is a single vertex, so a new node has no quads until both fields are raised to 2 or
  // more.
  SO_NODE_ADD_FIELD(verticesPerColumn, (1));
  SO_NODE_ADD_FIELD(verticesPerRow, (1));
}

SoQuadMesh::~SoQuadMesh() = default;

void
SoQuadMesh::getGrid(SoState * state, int32_t & rows, int32_t & columns, int32_t & first, const char * source) const
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  first = getFirstVertex(state, source);
  const int32_t left = (coords ? coords->getNum() : 0) - first;
  // Negative sizes count as 0, and a 0 in either field empties the grid below, which also keeps
  // the division by columns from dividing by 0.
  rows = std::max(0, verticesPerColumn.getValue());
  columns = std::max(0, verticesPerRow.getValue());
  if (columns == 0 || rows == 0) {
    rows = columns = 0;
    return;
  }
  // The product is taken in 64 bits because two large field values can overflow 32. The row length
  // stays as asked and whole rows are dropped: 4 rows of 5 with 12 coordinates left give 12 / 5 =
  // 2 rows.
  if (static_cast<int64_t>(rows) * columns > left) {
    const int32_t fit = left / columns;
    if (source)
      SoDebugError::postWarning(source, "%d x %d vertices asked for where %d are left; %d rows used", rows, columns,
                                left, fit);
    rows = fit;
  }
}

SoNonIndexedShape::FaceList
SoQuadMesh::getQuads(SoState * state, const char * source) const
{
  int32_t rows = 0;
  int32_t columns = 0;
  int32_t first = 0;
  getGrid(state, rows, columns, first, source);
  FaceList quads;
  // A quad needs a row below and a column to the right, so a grid with one row or one column gives
  // none.
  for (int32_t r = 0; r + 1 < rows; ++r) {
    for (int32_t c = 0; c + 1 < columns; ++c) {
      // The corners go down, right and back up, and -1 ends the face. With first 10 and 3 columns,
      // row 1 and column 0 give v = 13 and the face 13, 16, 17, 14.
      const int32_t v = first + r * columns + c;
      quads.indices.insert(quads.indices.end(), {v, v + columns, v + columns + 1, v + 1, -1});
      quads.parts.push_back(r);
    }
  }
  return quads;
}

void
SoQuadMesh::layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source)
{
  SoVertexBinding materials;
  SoVertexBinding normals;
  // This comes before layOutFaces because it fills in the two bindings and tells whether the
  // normals are generated ones.
  const SbBool generated = setUpRuns(state, needNormals, runs, materials, normals);
  layOutFaces(getQuads(state, source), generated, materials, normals, runs);
}

SbBool
SoQuadMesh::generateDefaultNormals(SoState * state, SoNormalCache * cache)
{
  // No source is passed, so a grid that is cut short gives no warning from here.
  generateFaceNormals(state, getQuads(state, nullptr), cache);
  return TRUE;
}

void
SoQuadMesh::GLRender(SoGLRenderAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoVertexRuns runs;
  // Normals are laid out only for lit drawing.
  layOut(action->getState(), isLit(action->getState()), runs, "SoQuadMesh::GLRender");
  renderRuns(action, runs);
}

void
SoQuadMesh::generatePrimitives(SoAction * action)
{
  SoVertexRuns runs;
  layOut(action->getState(), TRUE, runs, "SoQuadMesh::generatePrimitives");
  generateRuns(action, runs);
}

void
SoQuadMesh::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  SoVertexRuns runs;
  // Counting has no use for normals, so none are asked for.
  layOut(action->getState(), FALSE, runs, "SoQuadMesh::getPrimitiveCount");
  countRuns(action, runs);
}

void
SoQuadMesh::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  int32_t rows = 0;
  int32_t columns = 0;
  int32_t first = 0;
  getGrid(action->getState(), rows, columns, first, "SoQuadMesh::computeBBox");
  // Counts vertices rather than quads, so a grid of a single row still has a box although it draws
  // nothing.
  computeCoordBBox(action, rows * columns, box, center);
}
