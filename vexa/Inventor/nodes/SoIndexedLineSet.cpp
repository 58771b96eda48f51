/*
 * Draws, counts and breaks down polylines given by coordinate index. GLRender, generatePrimitives
 * and getPrimitiveCount each lay the lines out in a local SoVertexRuns with layOutIndexed, then
 * pass it to renderRuns, generateRuns or countRuns. The layout arguments differ only in the name
 * used for warnings, so drawing, primitives and counts agree.
 */
#include <Inventor/nodes/SoIndexedLineSet.h>

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/misc/SoVertexRuns.h>

SO_NODE_SOURCE(SoIndexedLineSet)

void
SoIndexedLineSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoIndexedLineSet, SoIndexedShape, "IndexedShape");
}

SoIndexedLineSet::SoIndexedLineSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoIndexedLineSet);
}

SoIndexedLineSet::~SoIndexedLineSet() = default;

void
SoIndexedLineSet::GLRender(SoGLRenderAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldGLRender(action)) return;
  SoVertexRuns runs;
  // FALSE asks for no generated normals: lines that come without any stay without.
  layOutIndexed(action->getState(), SoVertexRuns::POLYLINE, FALSE, runs, "SoIndexedLineSet::GLRender");
  renderRuns(action, runs);
}

void
SoIndexedLineSet::generatePrimitives(SoAction * action)
{
  SoVertexRuns runs;
  layOutIndexed(action->getState(), SoVertexRuns::POLYLINE, FALSE, runs, "SoIndexedLineSet::generatePrimitives");
  generateRuns(action, runs);
}

void
SoIndexedLineSet::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  const VertexPropertyScope scope(this, action);
  if (!shouldPrimitiveCount(action)) return;
  SoVertexRuns runs;
  layOutIndexed(action->getState(), SoVertexRuns::POLYLINE, FALSE, runs, "SoIndexedLineSet::getPrimitiveCount");
  countRuns(action, runs);
}
