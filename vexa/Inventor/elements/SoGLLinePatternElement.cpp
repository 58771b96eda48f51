/*
 * Keeps GL's line stipple in step with the element's value. init and setElt let the base class
 * store it before send reads data; pop sends the restored value only if it differs.
 */
#include <Inventor/elements/SoGLLinePatternElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLLinePatternElement)

void
SoGLLinePatternElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLLinePatternElement, SoLinePatternElement);
}

void
SoGLLinePatternElement::init(SoState * state)
{
  inherited::init(state);
  send();
}

void
SoGLLinePatternElement::pop(SoState *, const SoElement * prevTopElement)
{
  if (static_cast<const SoGLLinePatternElement *>(prevTopElement)->data != data) send();
}

void
SoGLLinePatternElement::setElt(int32_t value)
{
  inherited::setElt(value);
  send();
}

void
SoGLLinePatternElement::send() const
{
  // Just the low 16 bits count, so -1 and 0xffff both come out as solid.
  const GLushort pattern = GLushort(data & 0xffff);
  if (pattern == 0xffff) {
    glDisable(GL_LINE_STIPPLE);
    return;
  }
  glLineStipple(1, pattern);
  glEnable(GL_LINE_STIPPLE);
}
