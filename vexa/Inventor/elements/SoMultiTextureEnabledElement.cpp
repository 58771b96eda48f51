/*
 * Keeps one on/off flag for 2D texturing per texture unit in the traversal state. Changes go
 * through the static set, which records the node and then calls the virtual setElt, so that a
 * subclass can react; a pushed entry inherits the flags below it.
 */
#include <Inventor/elements/SoMultiTextureEnabledElement.h>

#include <Inventor/nodes/SoNode.h>

SO_ELEMENT_SOURCE(SoMultiTextureEnabledElement)

void
SoMultiTextureEnabledElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoMultiTextureEnabledElement, SoElement);
}

void
SoMultiTextureEnabledElement::init(SoState *)
{
  for (SbBool & on : enabled) on = FALSE;
  nodeId = 0;
}

void
SoMultiTextureEnabledElement::push(SoState *)
{
  const SoMultiTextureEnabledElement * below = static_cast<const SoMultiTextureEnabledElement *>(getNextInStack());
  for (int unit = 0; unit < SoTextureUnits::MAX_UNITS; ++unit) enabled[unit] = below->enabled[unit];
  nodeId = below->nodeId;
}

SbBool
SoMultiTextureEnabledElement::matches(const SoElement * element) const
{
  return inherited::matches(element) && static_cast<const SoMultiTextureEnabledElement *>(element)->nodeId == nodeId;
}

SoElement *
SoMultiTextureEnabledElement::copyMatchInfo() const
{
  SoMultiTextureEnabledElement * copy = static_cast<SoMultiTextureEnabledElement *>(getTypeId().createInstance());
  // The id is enough here, since matches reads nothing else from this class.
  if (copy) copy->nodeId = nodeId;
  return copy;
}

void
SoMultiTextureEnabledElement::set(SoState * state, SoNode * node, const int unit, const SbBool on)
{
  if (!SoTextureUnits::isValid(unit, "SoMultiTextureEnabledElement::set")) return;
  SoMultiTextureEnabledElement * element =
      static_cast<SoMultiTextureEnabledElement *>(getElement(state, classStackIndex));
  if (!element) return;
  element->nodeId = node ? node->getNodeId() : 0;
  // Any nonzero value is reduced to TRUE before it reaches setElt and its overrides.
  element->setElt(unit, on ? TRUE : FALSE);
}

SbBool
SoMultiTextureEnabledElement::get(SoState * state, const int unit)
{
  if (unit < 0 || unit >= SoTextureUnits::MAX_UNITS) return FALSE;
  const SoMultiTextureEnabledElement * element =
      static_cast<const SoMultiTextureEnabledElement *>(getConstElement(state, classStackIndex));
  return element ? element->enabled[unit] : FALSE;
}

int
SoMultiTextureEnabledElement::getMaxUnit(SoState * state)
{
  // Counting down makes the first hit the highest: with units 0 and 2 on, the answer is 2. Unit 1
  // is off in that case, so a caller looping up to the result must still test each unit.
  for (int unit = SoTextureUnits::MAX_UNITS - 1; unit >= 0; --unit)
    if (get(state, unit)) return unit;
  return -1;
}

void
SoMultiTextureEnabledElement::setElt(const int unit, const SbBool on)
{
  enabled[unit] = on;
}
