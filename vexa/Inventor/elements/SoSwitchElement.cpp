/*
 * Keeps one integer per level of the traversal state by handing its work to SoInt32Element under
 * this class's own stack index, with -1 as both the starting value and the fallback for get().
 */
#include <Inventor/elements/SoSwitchElement.h>

SO_ELEMENT_SOURCE(SoSwitchElement)

void
SoSwitchElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoSwitchElement, SoInt32Element);
}

void
SoSwitchElement::init(SoState *)
{
  data = getDefault();
}

void
SoSwitchElement::set(SoState * state, SoNode * node, const int32_t index)
{
  SoInt32Element::set(classStackIndex, state, node, index);
}

void
SoSwitchElement::set(SoState * state, const int32_t index)
{
  SoInt32Element::set(classStackIndex, state, index);
}

int32_t
SoSwitchElement::get(SoState * state)
{
  return SoInt32Element::get(classStackIndex, state, getDefault());
}
