/*
 * Keeps two transparency marks, for material and texture, and combines them with the lazy
 * element's own answer. The marks are inherited by push and changed one bit at a time by setFlag.
 */
#include <Inventor/elements/SoShapeStyleElement.h>

#include <Inventor/elements/SoLazyElement.h>

SO_ELEMENT_SOURCE(SoShapeStyleElement)

void
SoShapeStyleElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoShapeStyleElement, SoElement);
}

void
SoShapeStyleElement::init(SoState *)
{
  flags = 0;
}

void
SoShapeStyleElement::push(SoState *)
{
  flags = static_cast<const SoShapeStyleElement *>(getNextInStack())->flags;
}

SbBool
SoShapeStyleElement::matches(const SoElement * element) const
{
  return inherited::matches(element) && static_cast<const SoShapeStyleElement *>(element)->flags == flags;
}

SoElement *
SoShapeStyleElement::copyMatchInfo() const
{
  SoShapeStyleElement * copy = static_cast<SoShapeStyleElement *>(getTypeId().createInstance());
  if (copy) copy->flags = flags;
  return copy;
}

// The two marks are independent: with both on (3), clearing TRANSP_TEXTURE leaves 3 & ~2 = 1, so
// the shape still counts as transparent.
void
SoShapeStyleElement::setFlag(SoState * state, uint32_t flag, SbBool value)
{
  SoShapeStyleElement * element = static_cast<SoShapeStyleElement *>(getElement(state, classStackIndex));
  if (!element) return;
  if (value)
    element->flags |= flag;
  else
    element->flags &= ~flag;
}

void
SoShapeStyleElement::setTransparentMaterial(SoState * state, SbBool value)
{
  setFlag(state, TRANSP_MATERIAL, value);
}

void
SoShapeStyleElement::setTransparentTexture(SoState * state, SbBool value)
{
  setFlag(state, TRANSP_TEXTURE, value);
}

uint32_t
SoShapeStyleElement::getFlags(SoState * state)
{
  const SoShapeStyleElement * element =
      static_cast<const SoShapeStyleElement *>(getConstElement(state, classStackIndex));
  return element ? element->flags : 0;
}

// A set mark decides at once; the lazy element is asked only when neither is on. Since getFlags
// gives 0 for an element that is not enabled, the answer then rests on the lazy element alone.
SbBool
SoShapeStyleElement::isTransparent(SoState * state)
{
  return (getFlags(state) & (TRANSP_MATERIAL | TRANSP_TEXTURE)) || SoLazyElement::isTransparent(state);
}
