/*
 * Registers an element whose buffer calls do nothing, so shapes can call enableVBO and disableVBO
 * around their drawing without changing any GL state.
 */
#include <Inventor/elements/SoGLVertexAttributeElement.h>

SO_ELEMENT_SOURCE(SoGLVertexAttributeElement)

void
SoGLVertexAttributeElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLVertexAttributeElement, SoElement);
}

const SoGLVertexAttributeElement *
SoGLVertexAttributeElement::getInstance(SoState * state)
{
  return static_cast<const SoGLVertexAttributeElement *>(getConstElement(state, classStackIndex));
}

void
SoGLVertexAttributeElement::enableVBO(SoGLRenderAction *) const
{
}

void
SoGLVertexAttributeElement::disableVBO(SoGLRenderAction *) const
{
}
