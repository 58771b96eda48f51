/*
 * Gives the viewing matrix a stack index of its own and leaves storing it, and the result when
 * there is no element, to SoReplacedMatrixElement.
 */
#include <Inventor/elements/SoViewingMatrixElement.h>

SO_ELEMENT_SOURCE(SoViewingMatrixElement)

void
SoViewingMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoViewingMatrixElement, SoReplacedMatrixElement);
}

void
SoViewingMatrixElement::set(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  inherited::set(classStackIndex, state, node, matrix);
}

const SbMatrix &
SoViewingMatrixElement::get(SoState * state)
{
  return inherited::get(classStackIndex, state);
}
