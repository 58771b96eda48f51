/*
 * Keeps GL's polygon mode equal to the style at the top of the stack: init() sends it
 * unconditionally, setElt() stores before sending, and pop() sends again only when the popped
 * style differs.
 */
#include <Inventor/elements/SoGLDrawStyleElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLDrawStyleElement)

void
SoGLDrawStyleElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLDrawStyleElement, SoDrawStyleElement);
}

void
SoGLDrawStyleElement::init(SoState * state)
{
  inherited::init(state);
  send();
}

void
SoGLDrawStyleElement::pop(SoState *, const SoElement * prevTopElement)
{
  if (static_cast<const SoGLDrawStyleElement *>(prevTopElement)->data != data) send();
}

void
SoGLDrawStyleElement::setElt(int32_t value)
{
  inherited::setElt(value);
  send();
}

void
SoGLDrawStyleElement::send() const
{
  GLenum mode = GL_FILL;
  if (data == LINES) mode = GL_LINE;
  if (data == POINTS) mode = GL_POINT;
  glPolygonMode(GL_FRONT_AND_BACK, mode);
}
