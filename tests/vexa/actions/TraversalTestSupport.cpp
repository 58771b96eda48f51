/*
 * Implements the leaf and separator that record how actions traverse them, and the makers that
 * build test graphs from them. The leaf's action methods lead to record(), which appends to one
 * shared log and then runs the hook; most go through doAction(), which also applies the transform.
 * initTraversalTestNodes() has to run before any of these nodes is made, because it registers
 * their types. The makers return nodes and paths without a reference, which the caller or a parent
 * group must take.
 */
#include "TraversalTestSupport.h"

#include <Inventor/SbVec3f.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

std::vector<std::string> &
traversalLog()
{
  // Created at the first call and kept until the program ends, so entries pile up across
  // traversals and tests until a caller clears them.
  static std::vector<std::string> log;
  return log;
}

std::string
codeLetter(SoAction::PathCode code)
{
  switch (code) {
  case SoAction::NO_PATH:
    return "N";
  case SoAction::IN_PATH:
    return "I";
  case SoAction::BELOW_PATH:
    return "B";
  case SoAction::OFF_PATH:
    return "O";
  }
  // Reached only by a value outside the four codes, which then shows up in the log as a mismatch.
  return "?";
}

SO_NODE_SOURCE(TraceNode)

void
TraceNode::initClass()
{
  SO_NODE_INIT_CLASS(TraceNode, SoNode, "Node");
}

TraceNode::TraceNode()
{
  SO_NODE_CONSTRUCTOR(TraceNode);
}

TraceNode::~TraceNode() = default;

void
TraceNode::record(SoAction * action)
{
  // Logged before the hook runs, since the hook may edit the graph and so change the path being
  // followed.
  traversalLog().push_back(std::string(getName().getString()) + ":" + codeLetter(action->getCurPathCode()));
  if (hook) hook(action);
}

void
TraceNode::doAction(SoAction * action)
{
  // The hook runs inside record(), so it sees the model matrix without this node's own transform.
  record(action);
  if (hasTransform) SoModelMatrixElement::mult(action->getState(), this, transform);
}

void
TraceNode::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
TraceNode::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
TraceNode::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
TraceNode::getMatrix(SoGetMatrixAction * action)
{
  // Does not go through doAction(), because this action gathers its result in its own two matrices
  // and not in the model matrix element.
  record(action);
  if (!hasTransform) return;
  // Points are row vectors, so the newest transform goes on the left and its inverse on the right.
  // After a translation by 1, a scale by 2 takes x = 1 to 2 and then 3; the inverse takes 3 back
  // to 2 and then 1.
  action->getMatrix().multLeft(transform);
  action->getInverse().multRight(transform.inverse());
}

void
TraceNode::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
TraceNode::pick(SoPickAction * action)
{
  doAction(action);
}

void
TraceNode::search(SoSearchAction * action)
{
  record(action);
  // The base class does the matching; without this call no search could find a trace node by name
  // or type.
  inherited::search(action);
}

void
TraceNode::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
TraceNode::audioRender(SoAudioRenderAction * action)
{
  doAction(action);
}

SO_NODE_SOURCE(TraceSeparator)

void
TraceSeparator::initClass()
{
  SO_NODE_INIT_CLASS(TraceSeparator, SoSeparator, "Separator");
}

TraceSeparator::TraceSeparator()
{
  SO_NODE_CONSTRUCTOR(TraceSeparator);
}

TraceSeparator::~TraceSeparator() = default;

void
TraceSeparator::GLRenderBelowPath(SoGLRenderAction * action)
{
  // Logged before the base class renders, so this entry precedes those of the children.
  traversalLog().push_back(std::string(getName().getString()) + ":below");
  inherited::GLRenderBelowPath(action);
}

void
TraceSeparator::GLRenderInPath(SoGLRenderAction * action)
{
  traversalLog().push_back(std::string(getName().getString()) + ":in");
  inherited::GLRenderInPath(action);
}

void
TraceSeparator::GLRenderOffPath(SoGLRenderAction * action)
{
  traversalLog().push_back(std::string(getName().getString()) + ":off");
  inherited::GLRenderOffPath(action);
}

void
initTraversalTestNodes()
{
  TraceNode::initClass();
  TraceSeparator::initClass();
}

TraceNode *
trace(const char * name, SbBool affects)
{
  TraceNode * node = new TraceNode;
  node->setName(name);
  node->affects = affects;
  return node;
}

TraceNode *
translation(const char * name, float x, float y, float z)
{
  TraceNode * node = trace(name);
  // The matrix is ignored unless this flag is set.
  node->hasTransform = TRUE;
  node->transform.setTranslate(SbVec3f(x, y, z));
  return node;
}

TraceNode *
scale(const char * name, float factor)
{
  TraceNode * node = trace(name);
  node->hasTransform = TRUE;
  node->transform.setScale(factor);
  return node;
}

SoPath *
pathOf(SoNode * root, std::initializer_list<int> indices)
{
  SoPath * path = new SoFullPath(root);
  // Each index counts among the children of the path's current tail, so the graph must be built
  // first. An empty list gives a path of root alone.
  for (const int index : indices) path->append(index);
  return path;
}
