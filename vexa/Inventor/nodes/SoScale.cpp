/*
 * Applies a scale per axis to the model matrix in the state, or to the matrix that a matrix action
 * collects. Both paths read scaleFactor, whose default of ones leaves sizes as they are.
 */
#include <Inventor/nodes/SoScale.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_NODE_SOURCE(SoScale)

void
SoScale::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoScale, SoTransformation, "Transformation");
}

SoScale::SoScale()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoScale);
  SO_NODE_ADD_FIELD(scaleFactor, (1.0f, 1.0f, 1.0f));
}

SoScale::~SoScale() = default;

void
SoScale::doAction(SoAction * action)
{
  SoModelMatrixElement::scaleBy(action->getState(), this, scaleFactor.getValue());
}

void
SoScale::getMatrix(SoGetMatrixAction * action)
{
  SbMatrix matrix;
  matrix.setScale(scaleFactor.getValue());
  accumulate(action, matrix);
}
