/*
 * Keeps GL's line width in step with the element's value, storing it through the base class before
 * sending; pop sends only a width that differs.
 */
#include <Inventor/elements/SoGLLineWidthElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLLineWidthElement)

void
SoGLLineWidthElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLLineWidthElement, SoLineWidthElement);
}

void
SoGLLineWidthElement::init(SoState * state)
{
  inherited::init(state);
  send();
}

void
SoGLLineWidthElement::pop(SoState *, const SoElement * prevTopElement)
{
  if (static_cast<const SoGLLineWidthElement *>(prevTopElement)->data != data) send();
}

void
SoGLLineWidthElement::setElt(float value)
{
  inherited::setElt(value);
  send();
}

void
SoGLLineWidthElement::send() const
{
  // GL rejects a width of 0 or less and would keep the previous one.
  glLineWidth(data > 0.0f ? data : 1.0f);
}
