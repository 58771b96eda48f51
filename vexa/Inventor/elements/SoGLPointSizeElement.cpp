/*
 * Keeps GL's point size in step with the element's value, storing it through the base class before
 * sending; pop sends only a size that differs.
 */
#include <Inventor/elements/SoGLPointSizeElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLPointSizeElement)

void
SoGLPointSizeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLPointSizeElement, SoPointSizeElement);
}

void
SoGLPointSizeElement::init(SoState * state)
{
  inherited::init(state);
  send();
}

void
SoGLPointSizeElement::pop(SoState *, const SoElement * prevTopElement)
{
  if (static_cast<const SoGLPointSizeElement *>(prevTopElement)->data != data) send();
}

void
SoGLPointSizeElement::setElt(float value)
{
  inherited::setElt(value);
  send();
}

void
SoGLPointSizeElement::send() const
{
  // GL rejects a size of 0 or less and would keep the previous one.
  glPointSize(data > 0.0f ? data : 1.0f);
}
