/*
 * Draws, counts and bounds a stretch of the current coordinates as separate points. Rendering,
 * primitive generation and counting each build a fresh layout through layOut and hand it to the
 * matching base class method. The bounding box skips the layout and needs only the number of
 * points, which comes from the same helper, so all of them agree on the stretch used.
 */
#include <Inventor/nodes/SoPointSet.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoVertexBinding.h>
#include <Inventor/misc/SoVertexRuns.h>

SO_NODE_SOURCE(SoPointSet)

void
SoPointSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoPointSet, SoNonIndexedShape, "NonIndexedShape");
}

SoPointSet::SoPointSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoPointSet);
  SO_NODE_ADD_FIELD(numPoints, (-1));
}

SoPointSet::~SoPointSet() = default;

int32_t
SoPointSet::getNumPointsToUse(SoState * state, int32_t & first, const char * source) const
{
  const SoCoordinateElement * coords = SoCoordinateElement::getInstance(state);
  first = getFirstVertex(state, source);
  const int32_t left = (coords ? coords->getNum() : 0) - first;
  const int32_t asked = numPoints.getValue();
  // Any negative number takes all that is left, without a warning. With 10 coordinates and
  // startIndex 4, -1 gives 6 points and 8 is cut to 6.
  if (asked < 0) return left;
  if (asked > left) {
    SoDebugError::postWarning(source, "numPoints asks for %d points where %d are left; cut", asked, left);
    return left;
  }
  return asked;
}

void
SoPointSet::layOut(SoState * state, SbBool needNormals, SoVertexRuns & runs, const char * source)
{
  SoVertexBinding materials;
  SoVertexBinding normals;
  // The callers here pass FALSE for needNormals, so normals are not generated for points; those
  // supplied by the scene still apply.
  setUpRuns(state, needNormals, runs, materials, normals);
  int32_t first = 0;
  // This call also sets first, so it must come before layOutRuns reads it. The list always has one
  // entry, which is 0 when no points are left.
  const std::vector<int32_t> lengths(1, getNumPointsToUse(state, first, source));
  layOutRuns(SoVertexRuns::POINTS, lengths, first, materials, normals, runs);
}

void
SoPointSet::GLRender(SoGLRenderAction * action)
{
  // The scope object lives until the method returns, so it covers the render test, the layout and
  // the drawing. It has to be made before shouldGLRender.
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoVertexRuns runs;
  layOut(action->getState(), FALSE, runs, "SoPointSet::GLRender");
  renderRuns(action, runs);
}

void
SoPointSet::generatePrimitives(SoAction * action)
{
  SoVertexRuns runs;
  layOut(action->getState(), FALSE, runs, "SoPointSet::generatePrimitives");
  generateRuns(action, runs);
}

void
SoPointSet::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  SoVertexRuns runs;
  layOut(action->getState(), FALSE, runs, "SoPointSet::getPrimitiveCount");
  countRuns(action, runs);
}

void
SoPointSet::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  int32_t first = 0;
  // The value stored in first is not used here, because computeCoordBBox works out the start from
  // startIndex itself. The count passed is never negative, as the helper has already resolved it.
  computeCoordBBox(action, getNumPointsToUse(action->getState(), first, "SoPointSet::computeBBox"), box, center);
}
