/*
 * Switches GL texturing per unit along with the element's values. setElt stores a value and sends
 * it at once, while pop compares the popped element with the restored one and sends just the
 * differences. All GL calls go through updateGL, which selects the unit first and restores the
 * selection afterwards.
 */
#include <Inventor/elements/SoGLMultiTextureEnabledElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLMultiTextureEnabledElement)

void
SoGLMultiTextureEnabledElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLMultiTextureEnabledElement, SoMultiTextureEnabledElement);
}

void
SoGLMultiTextureEnabledElement::init(SoState * state)
{
  inherited::init(state);
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) updateGL(unit, FALSE);
}

void
SoGLMultiTextureEnabledElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  const SoGLMultiTextureEnabledElement * popped = static_cast<const SoGLMultiTextureEnabledElement *>(prevTopElement);
  // If unit 1 was on in the popped element and is off here, only unit 1 is switched.
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit)
    if (popped->isEnabled(unit) != isEnabled(unit)) updateGL(unit, isEnabled(unit));
}

void
SoGLMultiTextureEnabledElement::setElt(const int unit, const SbBool enabled)
{
  inherited::setElt(unit, enabled);
  updateGL(unit, enabled);
}

void
SoGLMultiTextureEnabledElement::updateGL(const int unit, const SbBool enabled)
{
  if (!SoTextureUnits::selectGL(unit)) return;
  if (enabled)
    glEnable(GL_TEXTURE_2D);
  else
    glDisable(GL_TEXTURE_2D);
  SoTextureUnits::restoreGL();
}
