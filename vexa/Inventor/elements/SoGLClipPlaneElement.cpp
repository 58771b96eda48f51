/*
 * Mirrors the stacked clip planes into GL's numbered plane slots. A plane's position in the whole
 * stack is its slot, so addToElt() enables slots upwards and pop() disables those the popped depth
 * added. Planes past GL's limit are still handed to the base class but get no slot.
 */
#include <Inventor/elements/SoGLClipPlaneElement.h>

#include <Inventor/errors/SoDebugError.h>

#include <GL/gl.h>

#include <algorithm>

SO_ELEMENT_SOURCE(SoGLClipPlaneElement)

void
SoGLClipPlaneElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLClipPlaneElement, SoClipPlaneElement);
}

int
SoGLClipPlaneElement::getMaxGLPlanes()
{
  GLint count = 0;
  glGetIntegerv(GL_MAX_CLIP_PLANES, &count);
  return count;
}

void
SoGLClipPlaneElement::init(SoState * state)
{
  inherited::init(state);
  warnedOfLimit = FALSE;
}

void
SoGLClipPlaneElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  const int popped = static_cast<const SoGLClipPlaneElement *>(prevTopElement)->getNum();
  const int last = std::min(popped, getMaxGLPlanes());
  // Going from 5 planes back to 2 with a limit of 6 turns off slots 2, 3 and 4; with a limit of 4
  // the loop ends after slot 3.
  for (int i = getNum(); i < last; ++i) glDisable(GLenum(GL_CLIP_PLANE0 + i));
}

void
SoGLClipPlaneElement::addToElt(const SbPlane & plane, const SbMatrix & modelMatrix)
{
  // Read before the base adds the plane, so that the first plane takes slot 0.
  const int index = getNum();
  inherited::addToElt(plane, modelMatrix);
  if (index >= getMaxGLPlanes()) {
    // The flag is kept in the bottom element, which outlasts the pops, so other depths do not
    // repeat the warning.
    SoGLClipPlaneElement * bottom = static_cast<SoGLClipPlaneElement *>(getBottomOfStack());
    if (!bottom->warnedOfLimit)
      SoDebugError::postWarning("SoGLClipPlaneElement::add", "GL offers %d clip planes; further planes are ignored",
                                getMaxGLPlanes());
    bottom->warnedOfLimit = TRUE;
    return;
  }
  // GL takes the plane through the inverse of the current modelview, which
  // is this node's object space.
  const SbVec3f & normal = plane.getNormal();
  // GL keeps points where the equation is not negative: normal (0, 0, 1) at distance 2 gives 0, 0,
  // 1, -2 and keeps z from 2 up.
  const GLdouble equation[4] = {normal[0], normal[1], normal[2], -plane.getDistanceFromOrigin()};
  glClipPlane(GLenum(GL_CLIP_PLANE0 + index), equation);
  glEnable(GLenum(GL_CLIP_PLANE0 + index));
}
