/*
 * Holds a linked stack of elements for each enabled index and owns the elements in it.
 * getElement() adds a new top when the present one belongs to a lower depth and notes the index in
 * pushedIndices. pop() uses depthStarts to find the part of that list made at the current depth
 * and undoes it, newest first.
 */
#include <Inventor/misc/SoState.h>

#include <Inventor/SoTypeList.h>
#include <Inventor/elements/SoElement.h>
#include <Inventor/errors/SoDebugError.h>

SoState::SoState(SoAction * owner, const SoTypeList & enabledElements) : action(owner), depth(0)
{
  const int count = enabledElements.getLength();
  // Entries left null mark indices that are not enabled.
  stacks.assign(static_cast<size_t>(count), nullptr);
  for (int index = 0; index < count; ++index) {
    const SoType type = enabledElements[index];
    if (type.isBad()) continue;
    SoElement * element = static_cast<SoElement *>(type.createInstance());
    if (!element) {
      SoDebugError::post("SoState::SoState", "the element type %s cannot make instances",
                         type.getName().getString());
      continue;
    }
    element->depth = 0;
    stacks[static_cast<size_t>(index)] = element;
  }
  // Every element exists before any init, which may look at the others.
  for (SoElement * element : stacks)
    if (element) element->init(this);
}

SoState::~SoState()
{
  // Elements still pushed are deleted without hearing pop().
  for (SoElement * element : stacks) {
    while (element) {
      SoElement * below = element->nextInStack;
      delete element;
      element = below;
    }
  }
}

SoElement *
SoState::topOf(const int stackIndex) const
{
  if (stackIndex < 0 || stackIndex >= static_cast<int>(stacks.size())) return nullptr;
  return stacks[static_cast<size_t>(stackIndex)];
}

SoElement *
SoState::getElement(const int stackIndex)
{
  SoElement * top = topOf(stackIndex);
  if (!top || top->depth == depth) return top;
  SoElement * element = static_cast<SoElement *>(top->getTypeId().createInstance());
  if (!element) return nullptr;
  element->depth = depth;
  element->nextInStack = top;
  stacks[static_cast<size_t>(stackIndex)] = element;
  // Depths passed without a push get an empty part. With two indices pushed at depth 1, a first
  // write at depth 3 turns {0} into {0, 2, 2}, so popping depth 2 later removes nothing.
  if (depthStarts.size() < static_cast<size_t>(depth)) depthStarts.resize(static_cast<size_t>(depth), pushedIndices.size());
  pushedIndices.push_back(stackIndex);
  // Called once the element is linked and on top, so that it can reach the one below.
  element->push(this);
  return element;
}

const SoElement *
SoState::getConstElement(const int stackIndex) const
{
  return topOf(stackIndex);
}

SoElement *
SoState::getElementNoPush(const int stackIndex) const
{
  return topOf(stackIndex);
}

void
SoState::pop()
{
  if (depth == 0) {
    SoDebugError::post("SoState::pop", "the state is at depth 0: nothing to pop");
    return;
  }
  // A shorter list means that nothing was pushed at this depth.
  if (depthStarts.size() >= static_cast<size_t>(depth)) {
    const size_t start = depthStarts[static_cast<size_t>(depth) - 1];
    while (pushedIndices.size() > start) {
      const int index = pushedIndices.back();
      pushedIndices.pop_back();
      SoElement * previous = stacks[static_cast<size_t>(index)];
      SoElement * below = previous->nextInStack;
      // The lower element is top again before it hears pop(), and the old top is deleted only
      // after that call, which still receives it.
      stacks[static_cast<size_t>(index)] = below;
      below->pop(this, previous);
      delete previous;
    }
    depthStarts.resize(static_cast<size_t>(depth) - 1);
  }
  // Lowered last, so getDepth() still gives the depth being left while elements hear pop().
  --depth;
}

SbBool
SoState::isElementEnabled(const int stackIndex) const
{
  return topOf(stackIndex) != nullptr;
}
