/*
 * Registers the node and fills in its defaults, two of which are lists and so are set in steps.
 */
#include <Inventor/VRMLnodes/SoVRMLNavigationInfo.h>

SO_NODE_SOURCE(SoVRMLNavigationInfo)

void
SoVRMLNavigationInfo::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLNavigationInfo, SoVRMLNode, "VRMLNode");
}

SoVRMLNavigationInfo::SoVRMLNavigationInfo()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLNavigationInfo);
  SO_VRMLNODE_ADD_EVENT_IN(set_bind);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(avatarSize, SoField::EXPOSED_FIELD);
  {
    const float values[] = {0.25f, 1.6f, 0.75f};
    avatarSize.setValues(0, 3, values);
  }
  // Setting values clears the default flag; raised again, it keeps an untouched avatarSize from
  // being written out.
  avatarSize.setDefault(TRUE);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(headlight, (TRUE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(speed, (1.0f));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(type, SoField::EXPOSED_FIELD);
  {
    const char * const values[] = {"WALK", "ANY"};
    for (int i = 0; i < 2; ++i) type.set1Value(i, SbString(values[i]));
  }
  // Must follow the loop, since each set1Value clears the flag again.
  type.setDefault(TRUE);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(visibilityLimit, (0.0f));
  SO_VRMLNODE_ADD_EVENT_OUT(isBound);
}

SoVRMLNavigationInfo::~SoVRMLNavigationInfo() = default;
