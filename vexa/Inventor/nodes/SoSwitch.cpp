#include <Inventor/nodes/SoSwitch.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>

#include <algorithm>

SO_NODE_SOURCE(SoSwitch)

void
SoSwitch::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoSwitch, SoGroup, "Group");
}

SoSwitch::SoSwitch()
{
  addFields();
}

SoSwitch::SoSwitch(int nChildren) : SoGroup(nChildren)
{
  addFields();
}

SoSwitch::~SoSwitch() = default;

void
SoSwitch::addFields()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoSwitch);
  SO_NODE_ADD_FIELD(whichChild, (SO_SWITCH_NONE));
}

int32_t
SoSwitch::chosenChild(SoAction * action)
{
  SoState * state = action->getState();
  const int32_t which = whichChild.getValue();
  // An inheriting switch leaves the element alone, so an outer choice of 1 reaches switches nested
  // several levels down. If the element itself holds SO_SWITCH_INHERIT, there is no choice to take
  // over and nothing is traversed.
  if (which != SO_SWITCH_INHERIT) {
    SoSwitchElement::set(state, this, which);
    return which;
  }
  const int32_t outer = SoSwitchElement::get(state);
  return outer == SO_SWITCH_INHERIT ? SO_SWITCH_NONE : outer;
}

void
SoSwitch::traverseChosen(SoAction * action, const int32_t which)
{
  if (which == SO_SWITCH_NONE) return;
  if (which == SO_SWITCH_ALL) {
    children->traverse(action);
    return;
  }
  // Catches -4 and below as well as indices past the end: with 3 children, 2 is traversed and 3
  // warns. An inherited index is checked against this switch's own children.
  if (which < 0 || which >= getNumChildren()) {
    SoDebugError::postWarning("SoSwitch::doAction", "whichChild %d is out of range (the switch has %d children)",
                              static_cast<int>(which), getNumChildren());
    return;
  }
  children->traverse(action, static_cast<int>(which));
}

void
SoSwitch::doAction(SoAction * action)
{
  int numIndices;
  const int * indices;
  const SoAction::PathCode code = action->getPathCode(numIndices, indices);
  const int32_t which = chosenChild(action);
  if (code != SoAction::IN_PATH) {
    traverseChosen(action, which);
    return;
  }
  // On a path the path decides, whatever child is chosen.
  if (which == SO_SWITCH_ALL) {
    children->traverseInPath(action, numIndices, indices);
    return;
  }
  // The children on the path are read again after each one: edits during
  // the traversal move them, and the paths follow. The search goes on after
  // where the child traversed last stands now, so that an insertion before
  // it does not bring it round again.
  int previous = -1;
  while (!action->hasTerminated()) {
    if (action->getPathCode(numIndices, indices) != SoAction::IN_PATH) return;
    const int * next = std::upper_bound(indices, indices + numIndices, previous);
    if (next == indices + numIndices || *next >= getNumChildren()) return;
    previous = children->traverseChild(action, *next);
  }
}

void
SoSwitch::search(SoSearchAction * action)
{
  SoNode::search(action);
  if (action->isFound()) return;
  if (action->isSearchingAll())
    children->traverseByPathCode(action);
  else
    doAction(action);
}

void
SoSwitch::callback(SoCallbackAction * action)
{
  if (action->isCallbackAll())
    children->traverseByPathCode(action);
  else
    doAction(action);
}
