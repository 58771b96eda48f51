/*
 * Tracks which node last set an element, so that matching can compare one id in place of the
 * value.
 */
#include <Inventor/elements/SoReplacedElement.h>

#include <Inventor/nodes/SoNode.h>

SO_ELEMENT_ABSTRACT_SOURCE(SoReplacedElement)

void
SoReplacedElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_ABSTRACT_CLASS(SoReplacedElement, SoElement);
}

void
SoReplacedElement::init(SoState *)
{
  nodeId = 0;
}

void
SoReplacedElement::push(SoState *)
{
  nodeId = static_cast<const SoReplacedElement *>(getNextInStack())->nodeId;
}

SbBool
SoReplacedElement::matches(const SoElement * element) const
{
  return inherited::matches(element) && static_cast<const SoReplacedElement *>(element)->nodeId == nodeId;
}

// Copies the id alone. The value held by a derived class stays at its initial state, so the result
// serves for matching, not for reading.
SoElement *
SoReplacedElement::copyMatchInfo() const
{
  SoReplacedElement * copy = static_cast<SoReplacedElement *>(getTypeId().createInstance());
  if (copy) copy->nodeId = nodeId;
  return copy;
}

// Records the id before the caller stores its value, so a derived setter needs no step of its own
// for it.
SoElement *
SoReplacedElement::getElement(SoState * state, const int stackIndex, SoNode * node)
{
  SoReplacedElement * element = static_cast<SoReplacedElement *>(SoElement::getElement(state, stackIndex));
  if (element) element->nodeId = node ? node->getNodeId() : 0;
  return element;
}
