/*
 * Keeps GL's polygon offset in step with the element's values. init and setElt store them through
 * the base class before send reads them, and pop sends only if the restored values differ.
 */
#include <Inventor/elements/SoGLPolygonOffsetElement.h>

#include <GL/gl.h>

SO_ELEMENT_SOURCE(SoGLPolygonOffsetElement)

void
SoGLPolygonOffsetElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLPolygonOffsetElement, SoPolygonOffsetElement);
}

void
SoGLPolygonOffsetElement::init(SoState * state)
{
  inherited::init(state);
  send();
}

void
SoGLPolygonOffsetElement::pop(SoState *, const SoElement * prevTopElement)
{
  if (!sameAs(*static_cast<const SoGLPolygonOffsetElement *>(prevTopElement))) send();
}

void
SoGLPolygonOffsetElement::setElt(float factor, float units, Style styles, SbBool on)
{
  inherited::setElt(factor, units, styles, on);
  send();
}

void
SoGLPolygonOffsetElement::send() const
{
  const auto enableFor = [this](GLenum capability, int style) {
    // The styles are bit flags: FILLED with LINES enables those two and disables the point offset.
    if (offsetOn && (offsetStyles & style))
      glEnable(capability);
    else
      glDisable(capability);
  };
  enableFor(GL_POLYGON_OFFSET_FILL, FILLED);
  enableFor(GL_POLYGON_OFFSET_LINE, LINES);
  enableFor(GL_POLYGON_OFFSET_POINT, POINTS);
  // While the offset is off, all three capabilities are disabled and the amounts have no effect.
  if (offsetOn) glPolygonOffset(offsetFactor, offsetUnits);
}
