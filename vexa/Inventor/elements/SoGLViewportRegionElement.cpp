/*
 * Keeps GL's viewport in step with the element stack: each stored region and each pop ends in
 * sendViewport, which passes origin and size in pixels to glViewport.
 */
#include <Inventor/elements/SoGLViewportRegionElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLViewportRegionElement)

void
SoGLViewportRegionElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLViewportRegionElement, SoViewportRegionElement);
}

void
SoGLViewportRegionElement::pop(SoState * state, const SoElement * prevTopElement)
{
  inherited::pop(state, prevTopElement);
  sendViewport();
}

void
SoGLViewportRegionElement::setElt(const SbViewportRegion & region)
{
  inherited::setElt(region);
  // The base must store the region first, because sendViewport reads the member and not the
  // argument.
  sendViewport();
}

void
SoGLViewportRegionElement::sendViewport() const
{
  const SbVec2s origin = viewportRegion.getViewportOriginPixels();
  const SbVec2s size = viewportRegion.getViewportSizePixels();
  glViewport(origin[0], origin[1], size[0], size[1]);
}
