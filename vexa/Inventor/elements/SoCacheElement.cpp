/*
 * Keeps one flag shared by all states and elements, which setInvalid() swaps and getInvalid()
 * reads.
 */
#include <Inventor/elements/SoCacheElement.h>

SO_ELEMENT_SOURCE(SoCacheElement)

namespace {

SbBool invalidFlag = FALSE;

} // namespace

void
SoCacheElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoCacheElement, SoElement);
}

SbBool
SoCacheElement::matches(const SoElement *) const
{
  // A cache never depends on which cache is open.
  return FALSE;
}

SbBool
SoCacheElement::setInvalid(const SbBool newValue)
{
  // Saved before the overwrite, so a caller can put the old value back later.
  const SbBool previous = invalidFlag;
  invalidFlag = newValue;
  return previous;
}

SbBool
SoCacheElement::getInvalid()
{
  return invalidFlag;
}
