/*
 * Stores one matrix per level for concrete matrix elements, which pass in their own stack index.
 * Writes end in the virtual setElt, and reads return a reference.
 */
#include <Inventor/elements/SoReplacedMatrixElement.h>

SO_ELEMENT_ABSTRACT_SOURCE(SoReplacedMatrixElement)

namespace {

// A function-local static is built on first use and lasts until the program ends, so get can hand
// out a reference to it.
const SbMatrix &
identityMatrix()
{
  static const SbMatrix value = SbMatrix::identity();
  return value;
}

} // namespace

void
SoReplacedMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_ABSTRACT_CLASS(SoReplacedMatrixElement, SoReplacedElement);
}

void
SoReplacedMatrixElement::init(SoState * state)
{
  inherited::init(state);
  matrixValue = identityMatrix();
}

void
SoReplacedMatrixElement::push(SoState * state)
{
  inherited::push(state);
  matrixValue = static_cast<const SoReplacedMatrixElement *>(getNextInStack())->matrixValue;
}

void
SoReplacedMatrixElement::set(const int stackIndex, SoState * state, SoNode * node, const SbMatrix & matrix)
{
  SoReplacedMatrixElement * element = static_cast<SoReplacedMatrixElement *>(getElement(state, stackIndex, node));
  if (element) element->setElt(matrix);
}

// The reference may point into the element itself, so copy the matrix if it has to outlast later
// changes to the state.
const SbMatrix &
SoReplacedMatrixElement::get(const int stackIndex, SoState * state)
{
  const SoReplacedMatrixElement * element =
      static_cast<const SoReplacedMatrixElement *>(getConstElement(state, stackIndex));
  return element ? element->matrixValue : identityMatrix();
}

void
SoReplacedMatrixElement::setElt(const SbMatrix & matrix)
{
  matrixValue = matrix;
}
