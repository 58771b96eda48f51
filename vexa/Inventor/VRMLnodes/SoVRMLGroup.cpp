/*
 * Builds a grouping node from field declarations alone: the constructor gives SoVRMLParent the
 * address of children, and no traversal is overridden here.
 */
#include <Inventor/VRMLnodes/SoVRMLGroup.h>

SO_NODE_SOURCE(SoVRMLGroup)

void
SoVRMLGroup::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLGroup, SoVRMLParent, "VRMLParent");
}

SoVRMLGroup::SoVRMLGroup()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLGroup);
  SO_VRMLNODE_ADD_EVENT_IN(addChildren);
  SO_VRMLNODE_ADD_EVENT_IN(removeChildren);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(children, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  // In VRML97 a size of -1 on each axis means that no box is given.
  SO_VRMLNODE_ADD_FIELD(bboxSize, (-1.0f, -1.0f, -1.0f));
  setChildrenField(&children);
}

SoVRMLGroup::~SoVRMLGroup() = default;
