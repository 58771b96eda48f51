#include <Inventor/elements/SoViewingMatrixElement.h>

SO_ELEMENT_SOURCE(SoViewingMatrixElement)

namespace {

const SbMatrix &
defaultValue()
{
  static const SbMatrix value = SbMatrix::identity();
  return value;
}

} // namespace

void
SoViewingMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoViewingMatrixElement, SoReplacedElement);
}

void
SoViewingMatrixElement::init(SoState * state)
{
  inherited::init(state);
  matrixValue = defaultValue();
}

void
SoViewingMatrixElement::push(SoState * state)
{
  inherited::push(state);
  matrixValue = static_cast<const SoViewingMatrixElement *>(getNextInStack())->matrixValue;
}

void
SoViewingMatrixElement::set(SoState * state, SoNode * node, const SbMatrix & matrix)
{
  SoViewingMatrixElement * element = static_cast<SoViewingMatrixElement *>(getElement(state, classStackIndex, node));
  if (element) element->setElt(matrix);
}

const SbMatrix &
SoViewingMatrixElement::get(SoState * state)
{
  const SoViewingMatrixElement * element = static_cast<const SoViewingMatrixElement *>(getConstElement(state, classStackIndex));
  return element ? element->matrixValue : defaultValue();
}

void
SoViewingMatrixElement::setElt(const SbMatrix & matrix)
{
  matrixValue = matrix;
}
