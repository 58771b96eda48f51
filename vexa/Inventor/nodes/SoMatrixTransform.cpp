/*
 * Applies one matrix field in two ways: doAction multiplies it into the model matrix of the state,
 * while getMatrix hands it to accumulate, which works on the get-matrix action itself. A new node
 * holds the identity and so changes nothing.
 */
#include <Inventor/nodes/SoMatrixTransform.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_NODE_SOURCE(SoMatrixTransform)

void
SoMatrixTransform::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoMatrixTransform, SoTransformation, "Transformation");
}

SoMatrixTransform::SoMatrixTransform()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoMatrixTransform);
  SO_NODE_ADD_FIELD(matrix, (SbMatrix::identity()));
}

SoMatrixTransform::~SoMatrixTransform() = default;

void
SoMatrixTransform::doAction(SoAction * action)
{
  SoModelMatrixElement::mult(action->getState(), this, matrix.getValue());
}

void
SoMatrixTransform::getMatrix(SoGetMatrixAction * action)
{
  accumulate(action, matrix.getValue());
}
