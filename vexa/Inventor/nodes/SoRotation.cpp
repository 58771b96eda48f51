/*
 * Applies one rotation to the model matrix in the state, or, for the matrix action, to the matrix
 * that action collects. Both ways read the same field, so they have to be changed together to keep
 * agreeing.
 */
#include <Inventor/nodes/SoRotation.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_NODE_SOURCE(SoRotation)

void
SoRotation::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoRotation, SoTransformation, "Transformation");
}

SoRotation::SoRotation()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoRotation);
  SO_NODE_ADD_FIELD(rotation, (SbRotation::identity()));
}

SoRotation::~SoRotation() = default;

void
SoRotation::doAction(SoAction * action)
{
  SoModelMatrixElement::rotateBy(action->getState(), this, rotation.getValue());
}

void
SoRotation::getMatrix(SoGetMatrixAction * action)
{
  SbMatrix matrix;
  matrix.setRotate(rotation.getValue());
  accumulate(action, matrix);
}
