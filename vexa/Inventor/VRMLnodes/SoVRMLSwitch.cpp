/*
 * Picks one child to traverse by handing SoLevelChoice a function that reads whichChoice.
 */
#include <Inventor/VRMLnodes/SoVRMLSwitch.h>

#include <Inventor/misc/SoLevelChoice.h>

SO_NODE_SOURCE(SoVRMLSwitch)

void
SoVRMLSwitch::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLSwitch, SoVRMLParent, "VRMLParent");
}

SoVRMLSwitch::SoVRMLSwitch()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLSwitch);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(choice, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(whichChoice, (-1));
  setChildrenField(&choice);
}

SoVRMLSwitch::~SoVRMLSwitch() = default;

void
SoVRMLSwitch::traverseChildren(SoAction * action)
{
  SoLevelChoice::traverse(action, children, [this] {
    const int which = whichChoice.getValue();
    // The index is checked against the current children: with three of them 0 to 2 pass, while 3
    // or -5 becomes -1.
    return which >= 0 && which < getNumChildren() ? which : -1;
  });
}
