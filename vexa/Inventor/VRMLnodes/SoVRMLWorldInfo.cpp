/*
 * Registers the type and adds its two fields; info starts with no values, title with one empty
 * string.
 */
#include <Inventor/VRMLnodes/SoVRMLWorldInfo.h>

SO_NODE_SOURCE(SoVRMLWorldInfo)

void
SoVRMLWorldInfo::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLWorldInfo, SoVRMLNode, "VRMLNode");
}

SoVRMLWorldInfo::SoVRMLWorldInfo()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLWorldInfo);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(info, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(title, (""));
}

SoVRMLWorldInfo::~SoVRMLWorldInfo() = default;
