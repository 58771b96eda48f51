/*
 * Keeps two on/off overrides as bits of one word. The public functions choose a bit and go through
 * isFlagSet() or setFlag(), while push() copies the word so that changes made at a deeper level
 * end with its pop.
 */
#include <Inventor/elements/SoTextureOverrideElement.h>

SO_ELEMENT_SOURCE(SoTextureOverrideElement)

void
SoTextureOverrideElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoTextureOverrideElement, SoElement);
}

void
SoTextureOverrideElement::init(SoState *)
{
  flags = 0;
}

void
SoTextureOverrideElement::push(SoState *)
{
  flags = static_cast<const SoTextureOverrideElement *>(getNextInStack())->flags;
}

SbBool
SoTextureOverrideElement::matches(const SoElement * element) const
{
  // The base check runs first, so flags are read only from an element it has accepted.
  return inherited::matches(element) && static_cast<const SoTextureOverrideElement *>(element)->flags == flags;
}

SoElement *
SoTextureOverrideElement::copyMatchInfo() const
{
  // Creating the copy through the runtime type keeps a subclass's type; the result is null if
  // creation fails.
  SoTextureOverrideElement * copy = static_cast<SoTextureOverrideElement *>(getTypeId().createInstance());
  if (copy) copy->flags = flags;
  return copy;
}

SbBool
SoTextureOverrideElement::isFlagSet(SoState * state, const uint32_t mask)
{
  const SoTextureOverrideElement * element =
      static_cast<const SoTextureOverrideElement *>(getConstElement(state, classStackIndex));
  // A missing element reads as no override.
  return element && (element->flags & mask) ? TRUE : FALSE;
}

void
SoTextureOverrideElement::setFlag(SoState * state, const uint32_t mask, const SbBool value)
{
  SoTextureOverrideElement * element = static_cast<SoTextureOverrideElement *>(getElement(state, classStackIndex));
  if (!element) return;
  // Only the masked bits change: clearing mask 1 in flags 3 leaves 2, so the other override
  // survives.
  if (value)
    element->flags |= mask;
  else
    element->flags &= ~mask;
}

SbBool
SoTextureOverrideElement::getQualityOverride(SoState * state)
{
  return isFlagSet(state, TEXTURE_QUALITY);
}

SbBool
SoTextureOverrideElement::getImageOverride(SoState * state)
{
  return isFlagSet(state, TEXTURE_IMAGE);
}

void
SoTextureOverrideElement::setQualityOverride(SoState * state, const SbBool value)
{
  setFlag(state, TEXTURE_QUALITY, value);
}

void
SoTextureOverrideElement::setImageOverride(SoState * state, const SbBool value)
{
  setFlag(state, TEXTURE_IMAGE, value);
}
