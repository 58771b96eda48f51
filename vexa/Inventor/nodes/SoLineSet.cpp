/*
 * Draws, counts and breaks down polylines that take consecutive coordinates. getRunLengths works
 * out the start vertex and the length of each line, layOut turns these into runs with their
 * bindings, and the three action methods pass the runs on to renderRuns, generateRuns or
 * countRuns. computeBBox needs only the lengths and skips the layout.
 */
#include <Inventor/nodes/SoLineSet.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/misc/SoNormalCache.h>
#include <Inventor/misc/SoVertexBinding.h>
#include <Inventor/misc/SoVertexRuns.h>

SO_NODE_SOURCE(SoLineSet)

void
SoLineSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoLineSet, SoNonIndexedShape, "NonIndexedShape");
}

SoLineSet::SoLineSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoLineSet);
  SO_NODE_ADD_FIELD(numVertices, (-1));
}

SoLineSet::~SoLineSet() = default;

// Fills lengths and first for the caller. Without a coordinate element the shape counts as having
// 0 coordinates.
void
SoLineSet::getRunLengths(SoState * state, std::vector<int32_t> & lengths, int32_t & first,
                          const char * source) const
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  first = getFirstVertex(state, source);
  // This overload hides the base one of the same name, so the call has to be qualified.
  inherited::getRunLengths(numVertices, first, coords ? coords->getNum() : 0, lengths, source);
}

void
SoLineSet::layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source)
{
  SoVertexBinding materials;
  SoVertexBinding normals;
  // Must come before layOutRuns, which reads the two bindings filled in here.
  setUpRuns(state, needNormals, runs, materials, normals);
  std::vector<int32_t> lengths;
  int32_t first = 0;
  getRunLengths(state, lengths, first, source);
  layOutRuns(SoVertexRuns::POLYLINE, lengths, first, materials, normals, runs);
}

void
SoLineSet::GLRender(SoGLRenderAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoVertexRuns runs;
  // Normals are asked for only when lighting will use them, which spares unlit lines the work.
  layOut(action->getState(), isLit(action->getState()), runs, "SoLineSet::GLRender");
  renderRuns(action, runs);
}

void
SoLineSet::generatePrimitives(SoAction * action)
{
  SoVertexRuns runs;
  // Normals are asked for here whatever the light model, unlike in GLRender.
  layOut(action->getState(), TRUE, runs, "SoLineSet::generatePrimitives");
  generateRuns(action, runs);
}

void
SoLineSet::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  SoVertexRuns runs;
  // Counting has no use for normals, so none are asked for.
  layOut(action->getState(), FALSE, runs, "SoLineSet::getPrimitiveCount");
  countRuns(action, runs);
}

void
SoLineSet::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  std::vector<int32_t> lengths;
  int32_t first = 0;
  getRunLengths(action->getState(), lengths, first, "SoLineSet::computeBBox");
  // The lines lie one after another, so their lengths add up to the vertices used: 3 and 2 give 5.
  int total = 0;
  for (const int32_t length : lengths) total += length;
  computeCoordBBox(action, total, box, center);
}
