/*
 * Keeps GL's projection in step with the element's matrix. init, setElt and pop all let the base
 * class update matrixValue first and then load it; the other order would send the old matrix. pop
 * loads without comparing.
 */
#include <Inventor/elements/SoGLProjectionMatrixElement.h>

#include <Inventor/misc/SoGLMatrixLoader.h>

SO_ELEMENT_SOURCE(SoGLProjectionMatrixElement)

void
SoGLProjectionMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLProjectionMatrixElement, SoProjectionMatrixElement);
}

void
SoGLProjectionMatrixElement::init(SoState * state)
{
  inherited::init(state);
  SoGLMatrixLoader::loadProjection(matrixValue);
}

void
SoGLProjectionMatrixElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  SoGLMatrixLoader::loadProjection(matrixValue);
}

void
SoGLProjectionMatrixElement::setElt(const SbMatrix & matrix)
{
  inherited::setElt(matrix);
  SoGLMatrixLoader::loadProjection(matrixValue);
}
