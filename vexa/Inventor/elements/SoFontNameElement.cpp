/*
 * Keeps the current font name on the state stack, copied up at each push, with one shared default
 * name when the element is disabled.
 */
#include <Inventor/elements/SoFontNameElement.h>

SO_ELEMENT_SOURCE(SoFontNameElement)

void
SoFontNameElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoFontNameElement, SoReplacedElement);
}

const SbName &
SoFontNameElement::getDefault()
{
  // Static, because get() hands out a reference that must outlive the call.
  static const SbName name("defaultFont");
  return name;
}

void
SoFontNameElement::init(SoState * state)
{
  inherited::init(state);
  fontName = getDefault();
}

void
SoFontNameElement::push(SoState * state)
{
  inherited::push(state);
  // A new depth starts with the name below, until set() replaces it.
  fontName = static_cast<const SoFontNameElement *>(getNextInStack())->fontName;
}

void
SoFontNameElement::set(SoState * state, SoNode * node, const SbName & name)
{
  SoFontNameElement * element = static_cast<SoFontNameElement *>(getElement(state, classStackIndex, node));
  if (element) element->fontName = name;
}

const SbName &
SoFontNameElement::get(SoState * state)
{
  const SoFontNameElement * element = static_cast<const SoFontNameElement *>(getConstElement(state, classStackIndex));
  return element ? element->fontName : getDefault();
}
