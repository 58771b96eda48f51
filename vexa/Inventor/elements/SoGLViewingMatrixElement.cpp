/*
 * Keeps GL's modelview in step with the viewing matrix: setElt and pop update the value through
 * the base class, then reload from the state.
 */
#include <Inventor/elements/SoGLViewingMatrixElement.h>

#include <Inventor/misc/SoGLMatrixLoader.h>

SO_ELEMENT_SOURCE(SoGLViewingMatrixElement)

void
SoGLViewingMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLViewingMatrixElement, SoViewingMatrixElement);
}

void
SoGLViewingMatrixElement::init(SoState * owner)
{
  inherited::init(owner);
  // Nothing is loaded here; SoGLModelMatrixElement's init loads the modelview.
  state = owner;
}

void
SoGLViewingMatrixElement::push(SoState * owner)
{
  inherited::push(owner);
  state = owner;
}

void
SoGLViewingMatrixElement::pop(SoState * owner, const SoElement * prevTopElement)
{
  inherited::pop(owner, prevTopElement);
  SoGLMatrixLoader::loadModelView(owner);
}

void
SoGLViewingMatrixElement::setElt(const SbMatrix & matrix)
{
  inherited::setElt(matrix);
  SoGLMatrixLoader::loadModelView(state);
}
