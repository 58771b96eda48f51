/*
 * Registers the type and sets up its one exposed field, a list of points that starts empty.
 */
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>

SO_NODE_SOURCE(SoVRMLCoordinate)

void
SoVRMLCoordinate::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLCoordinate, SoVRMLNode, "VRMLNode");
}

SoVRMLCoordinate::SoVRMLCoordinate()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLCoordinate);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(point, SoField::EXPOSED_FIELD);
}

SoVRMLCoordinate::~SoVRMLCoordinate() = default;
