/*
 * Implements the test nodes that feed the bounding box and primitive count actions: shapes hand
 * over fixed boxes or counts, and MatrixNode changes a matrix in the state that later siblings
 * meet. Its two action methods both go through doAction(), so it has the same effect in either
 * action.
 */
#include "BoxTestNodes.h"

#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/elements/SoDecimationPercentageElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>

SO_NODE_SOURCE(BoxShape)

void
BoxShape::initClass()
{
  SO_NODE_INIT_CLASS(BoxShape, SoNode, "Node");
}

BoxShape::BoxShape()
{
  SO_NODE_CONSTRUCTOR(BoxShape);
}

BoxShape::~BoxShape() = default;

void
BoxShape::getBoundingBox(SoGetBoundingBoxAction * action)
{
  // The box is passed on even when empty, so the action's own handling of empty boxes is put to
  // use. The centre is held back then, or it would enter the parent group's average.
  if (useXfBox) {
    action->extendBy(xfBox);
    if (!xfBox.isEmpty()) action->setCenter(hasOwnCentre ? centre : xfBox.getCenter(), transformCentre);
    return;
  }
  action->extendBy(box);
  if (!box.isEmpty()) action->setCenter(hasOwnCentre ? centre : box.getCenter(), transformCentre);
}

SO_NODE_SOURCE(MatrixNode)

void
MatrixNode::initClass()
{
  SO_NODE_INIT_CLASS(MatrixNode, SoNode, "Node");
}

MatrixNode::MatrixNode()
{
  SO_NODE_CONSTRUCTOR(MatrixNode);
}

MatrixNode::~MatrixNode() = default;

void
MatrixNode::doAction(SoAction * action)
{
  // set() replaces the viewing matrix, whereas mult() combines with the model matrix gathered so
  // far.
  if (viewing)
    SoViewingMatrixElement::set(action->getState(), this, matrix);
  else
    SoModelMatrixElement::mult(action->getState(), this, matrix);
}

void
MatrixNode::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
MatrixNode::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

SO_NODE_SOURCE(CountShape)

void
CountShape::initClass()
{
  SO_NODE_INIT_CLASS(CountShape, SoNode, "Node");
}

CountShape::CountShape()
{
  SO_NODE_CONSTRUCTOR(CountShape);
}

CountShape::~CountShape() = default;

void
CountShape::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  action->addNumTriangles(triangles);
  action->addNumLines(lines);
  action->addNumPoints(points);
  action->addNumText(text);
  action->addNumImage(images);
  // The state holds these values during traversal, so they are copied into the node for the test
  // to read afterwards.
  seenType = SoDecimationTypeElement::get(action->getState());
  seenPercentage = SoDecimationPercentageElement::get(action->getState());
}

void
initBoxTestNodes()
{
  // Must run before the first of these nodes is made, since the constructors need a registered
  // type; it may run again for later tests in the process.
  BoxShape::initClass();
  MatrixNode::initClass();
  CountShape::initClass();
}

BoxShape *
boxShape(const SbVec3f & min, const SbVec3f & max)
{
  BoxShape * shape = new BoxShape;
  shape->box.setBounds(min, max);
  return shape;
}

MatrixNode *
matrixNode(const SbMatrix & m)
{
  MatrixNode * node = new MatrixNode;
  node->matrix = m;
  return node;
}

MatrixNode *
translation(const SbVec3f & t)
{
  SbMatrix m;
  m.setTranslate(t);
  return matrixNode(m);
}
