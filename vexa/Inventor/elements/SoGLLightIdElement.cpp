/*
 * Hands out GL lights by index, in the order they are asked for. The element's data is the highest
 * index in use: increment raises it and enables that light, and pop disables those the popped
 * element held beyond the restored value. A GL context must be current, since init and increment
 * both query its light limit.
 */
#include <Inventor/elements/SoGLLightIdElement.h>

#include <Inventor/errors/SoDebugError.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLLightIdElement)

void
SoGLLightIdElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLLightIdElement, SoInt32Element);
}

int
SoGLLightIdElement::getMaxGLSources()
{
  GLint count = 0;
  glGetIntegerv(GL_MAX_LIGHTS, &count);
  return count;
}

void
SoGLLightIdElement::init(SoState * state)
{
  inherited::init(state);
  data = getDefault();
  warnedOfLimit = FALSE;
  // A render starts without lights: what an earlier one left on goes.
  const int count = getMaxGLSources();
  for (int i = 0; i < count; ++i) glDisable(GLenum(GL_LIGHT0 + i));
}

void
SoGLLightIdElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  const int popped = static_cast<const SoGLLightIdElement *>(prevTopElement)->data;
  // With 0 restored and 2 popped, lights 1 and 2 go off; equal values leave GL alone.
  for (int i = data + 1; i <= popped; ++i) glDisable(GLenum(GL_LIGHT0 + i));
}

int
SoGLLightIdElement::increment(SoState * state, SoNode *)
{
  return increment(state);
}

int
SoGLLightIdElement::increment(SoState * state)
{
  SoGLLightIdElement * element = static_cast<SoGLLightIdElement *>(getElement(state, classStackIndex));
  if (!element) return -1;
  const int next = element->data + 1;
  // Indices start at 0: with 8 lights the last is 7, so 8 is refused and data stays as it was.
  if (next >= getMaxGLSources()) {
    // The flag is kept in the bottom element because a flag in this one would be lost at the next
    // pop.
    SoGLLightIdElement * bottom = static_cast<SoGLLightIdElement *>(element->getBottomOfStack());
    if (!bottom->warnedOfLimit)
      SoDebugError::postWarning("SoGLLightIdElement::increment", "GL offers %d lights; further lights are ignored",
                                getMaxGLSources());
    bottom->warnedOfLimit = TRUE;
    return -1;
  }
  element->data = next;
  glEnable(GLenum(GL_LIGHT0 + next));
  return next;
}

int
SoGLLightIdElement::get(SoState * state)
{
  return SoInt32Element::get(classStackIndex, state, getDefault());
}
