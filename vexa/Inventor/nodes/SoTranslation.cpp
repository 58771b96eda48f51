/*
 * Applies one offset in two ways: doAction hands the vector to the model matrix element, while
 * getMatrix builds a full matrix from it for accumulate.
 */
#include <Inventor/nodes/SoTranslation.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_NODE_SOURCE(SoTranslation)

void
SoTranslation::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTranslation, SoTransformation, "Transformation");
}

SoTranslation::SoTranslation()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTranslation);
  SO_NODE_ADD_FIELD(translation, (0.0f, 0.0f, 0.0f));
}

SoTranslation::~SoTranslation() = default;

void
SoTranslation::doAction(SoAction * action)
{
  SoModelMatrixElement::translateBy(action->getState(), this, translation.getValue());
}

void
SoTranslation::getMatrix(SoGetMatrixAction * action)
{
  SbMatrix matrix;
  // setTranslate fills the whole matrix, so it needs no earlier value.
  matrix.setTranslate(translation.getValue());
  accumulate(action, matrix);
}
