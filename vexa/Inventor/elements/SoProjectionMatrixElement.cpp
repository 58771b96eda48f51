#include <Inventor/elements/SoProjectionMatrixElement.h>

SO_ELEMENT_SOURCE(SoProjectionMatrixElement)

namespace {

const SbMatrix &
defaultValue()
{
  static const SbMatrix value = SbMatrix::identity();
  return value;
}

} // namespace

void
SoProjectionMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoProjectionMatrixElement, SoReplacedElement);
}

void
SoProjectionMatrixElement::init(SoState * state)
{
  inherited::init(state);
  matrixValue = defaultValue();
}

void
SoProjectionMatrixElement::push(SoState * state)
{
  inherited::push(state);
  matrixValue = static_cast<const SoProjectionMatrixElement *>(getNextInStack())->matrixValue;
}

void
SoProjectionMatrixElement::set(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  SoProjectionMatrixElement * element = static_cast<SoProjectionMatrixElement *>(getElement(state, classStackIndex, node));
  if (element) element->setElt(matrix);
}

const SbMatrix &
SoProjectionMatrixElement::get(SoState * state)
{
  const SoProjectionMatrixElement * element = static_cast<const SoProjectionMatrixElement *>(getConstElement(state, classStackIndex));
  return element ? element->matrixValue : defaultValue();
}

void
SoProjectionMatrixElement::setElt(const SbMatrix & matrix)
{
  matrixValue = matrix;
}
