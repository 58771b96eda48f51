/*
 * Tracks which nodes built an accumulated value as an ordered list of node ids. push() hands the
 * list to the new stack level, addNodeId() extends it there, and matches() compares the lists
 * instead of the values.
 */
#include <Inventor/elements/SoAccumulatedElement.h>

#include <Inventor/nodes/SoNode.h>

SO_ELEMENT_ABSTRACT_SOURCE(SoAccumulatedElement)

void
SoAccumulatedElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_ABSTRACT_CLASS(SoAccumulatedElement, SoElement);
}

void
SoAccumulatedElement::init(SoState *)
{
  clearNodeIds();
}

void
SoAccumulatedElement::push(SoState *)
{
  // A copy, so ids added at this level leave the list of the level below as it was.
  nodeIds = static_cast<const SoAccumulatedElement *>(getNextInStack())->nodeIds;
}

SbBool
SoAccumulatedElement::matches(const SoElement * element) const
{
  // Order and repeats count: ids 4, 7 do not match 7, 4.
  return inherited::matches(element) && static_cast<const SoAccumulatedElement *>(element)->nodeIds == nodeIds;
}

SoElement *
SoAccumulatedElement::copyMatchInfo() const
{
  SoAccumulatedElement * copy = static_cast<SoAccumulatedElement *>(getTypeId().createInstance());
  // Copies just the ids, which is all that matches() here compares besides the inherited test.
  if (copy) copy->nodeIds = nodeIds;
  return copy;
}

void
SoAccumulatedElement::addNodeId(const SoNode * node)
{
  if (node) nodeIds.push_back(node->getNodeId());
}

void
SoAccumulatedElement::setNodeId(const SoNode * node)
{
  // With a NULL node the list stays empty after this.
  clearNodeIds();
  addNodeId(node);
}

SoAccumulatedElement *
SoAccumulatedElement::getWritable(SoState * state, const int stackIndex, const SoNode * node, const SbBool replaces)
{
  SoAccumulatedElement * element = static_cast<SoAccumulatedElement *>(getElement(state, stackIndex));
  if (!element) return nullptr;
  if (replaces)
    element->setNodeId(node);
  else
    element->addNodeId(node);
  return element;
}
