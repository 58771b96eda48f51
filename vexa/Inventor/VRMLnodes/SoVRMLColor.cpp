/*
 * Registers the type and sets up its one exposed field, a colour list that starts empty.
 */
#include <Inventor/VRMLnodes/SoVRMLColor.h>

SO_NODE_SOURCE(SoVRMLColor)

void
SoVRMLColor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLColor, SoVRMLNode, "VRMLNode");
}

SoVRMLColor::SoVRMLColor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLColor);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(color, SoField::EXPOSED_FIELD);
}

SoVRMLColor::~SoVRMLColor() = default;
