#ifndef VEXA_SOSTATE_H
#define VEXA_SOSTATE_H

#include <Inventor/SbBasic.h>

#include <vector>

class SoAction;
class SoElement;
class SoTypeList;

// The traversal state of one action: one element stack for each element
// the action enables, indexed by the elements' stack indices. Stacks are
// lazy: push() only raises the depth, and an element is copied at the new
// depth when it is first asked for to be changed there.
class VEXA_DLL_API SoState {
public:
  // enabledElements holds, at each stack index, the element type to use
  // there, or a bad type where the action enables none. One element of each
  // enabled type is made and init'ed here.
  SoState(SoAction * action, const SoTypeList & enabledElements);
  ~SoState();

  SoAction * getAction() const { return action; }

  // The element of that index for writing: when the top was made at a lower
  // depth, a new element is made from the top's type, linked above it and
  // pushed; pop() deletes it again. NULL when the index is not enabled.
  SoElement * getElement(const int stackIndex);
  // The top element of that index without copying; NULL when not enabled.
  const SoElement * getConstElement(const int stackIndex) const;
  // The top element of that index for writing, without copying; NULL when
  // not enabled.
  SoElement * getElementNoPush(const int stackIndex) const;

  void push() { ++depth; }
  // Pops every element pushed at the current depth; each element that is
  // top again hears pop(state, previous top).
  void pop();
  int getDepth() const { return depth; }

  SbBool isElementEnabled(const int stackIndex) const;
  // Render caches are not built.
  SbBool isCacheOpen() const { return FALSE; }

private:
  SoState(const SoState &) = delete;
  SoState & operator=(const SoState &) = delete;

  SoElement * topOf(const int stackIndex) const;

  SoAction * action;
  int depth;
  // The top element of each stack index; each links to the one below.
  std::vector<SoElement *> stacks;
  // The stack indices pushed, in order, and where each depth's part begins.
  std::vector<int> pushedIndices;
  std::vector<size_t> depthStarts;
};

#endif
