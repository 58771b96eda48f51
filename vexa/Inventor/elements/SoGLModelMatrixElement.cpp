/*
 * Keeps GL's modelview in step with the model matrix. Each change goes to the base class first and
 * then to loadModelView, which hands the whole state to the loader, because the result also
 * depends on the viewing matrix.
 */
#include <Inventor/elements/SoGLModelMatrixElement.h>

#include <Inventor/misc/SoGLMatrixLoader.h>

SO_ELEMENT_SOURCE(SoGLModelMatrixElement)

void
SoGLModelMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLModelMatrixElement, SoModelMatrixElement);
}

void
SoGLModelMatrixElement::init(SoState * owner)
{
  inherited::init(owner);
  // Must be set before loadModelView, which reads it.
  state = owner;
  loadModelView();
}

void
SoGLModelMatrixElement::push(SoState * owner)
{
  inherited::push(owner);
  // Each stacked element has its own pointer, so a pushed one needs it before its first change.
  state = owner;
}

void
SoGLModelMatrixElement::pop(SoState * owner, const SoElement * prevTopElement)
{
  inherited::pop(owner, prevTopElement);
  loadModelView();
}

void
SoGLModelMatrixElement::makeEltIdentity()
{
  inherited::makeEltIdentity();
  loadModelView();
}

void
SoGLModelMatrixElement::setElt(const SbMatrix & matrix)
{
  inherited::setElt(matrix);
  loadModelView();
}

void
SoGLModelMatrixElement::multElt(const SbMatrix & matrix)
{
  inherited::multElt(matrix);
  loadModelView();
}

void
SoGLModelMatrixElement::popMatrixElt(const SbMatrix & matrix)
{
  inherited::popMatrixElt(matrix);
  loadModelView();
}

void
SoGLModelMatrixElement::loadModelView()
{
  SoGLMatrixLoader::loadModelView(state);
}
