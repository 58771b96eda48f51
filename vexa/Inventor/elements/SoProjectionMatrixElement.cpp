/*
 * Gives the projection matrix a stack index of its own; storage, inheritance between levels and
 * the identity fallback all come from the parent class.
 */
#include <Inventor/elements/SoProjectionMatrixElement.h>

SO_ELEMENT_SOURCE(SoProjectionMatrixElement)

void
SoProjectionMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoProjectionMatrixElement, SoReplacedMatrixElement);
}

void
SoProjectionMatrixElement::set(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  inherited::set(classStackIndex, state, node, matrix);
}

const SbMatrix &
SoProjectionMatrixElement::get(SoState * state)
{
  return inherited::get(classStackIndex, state);
}
