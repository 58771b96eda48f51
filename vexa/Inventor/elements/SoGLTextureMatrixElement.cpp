/*
 * Keeps GL's texture matrix in step with the element's. Each override lets the base class update
 * textureMatrix, then updateGL loads it.
 */
#include <Inventor/elements/SoGLTextureMatrixElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLTextureMatrixElement)

void
SoGLTextureMatrixElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLTextureMatrixElement, SoTextureMatrixElement);
}

void
SoGLTextureMatrixElement::init(SoState * state)
{
  inherited::init(state);
  updateGL();
}

void
SoGLTextureMatrixElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  updateGL();
}

void
SoGLTextureMatrixElement::makeEltIdentity()
{
  inherited::makeEltIdentity();
  updateGL();
}

void
SoGLTextureMatrixElement::setElt(const SbMatrix & matrix)
{
  inherited::setElt(matrix);
  updateGL();
}

void
SoGLTextureMatrixElement::multElt(const SbMatrix & matrix)
{
  inherited::multElt(matrix);
  updateGL();
}

void
SoGLTextureMatrixElement::updateGL() const
{
  // The load goes to the active texture unit's matrix. Modelview mode is set again afterwards so
  // that later matrix calls do not alter the texture matrix.
  glMatrixMode(GL_TEXTURE);
  glLoadMatrixf(textureMatrix[0]);
  glMatrixMode(GL_MODELVIEW);
}
