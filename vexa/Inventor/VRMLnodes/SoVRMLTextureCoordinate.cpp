/*
 * Registers a node that holds a list of 2D texture coordinates, which starts out empty.
 */
#include <Inventor/VRMLnodes/SoVRMLTextureCoordinate.h>

SO_NODE_SOURCE(SoVRMLTextureCoordinate)

void
SoVRMLTextureCoordinate::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLTextureCoordinate, SoVRMLNode, "VRMLNode");
}

SoVRMLTextureCoordinate::SoVRMLTextureCoordinate()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLTextureCoordinate);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(point, SoField::EXPOSED_FIELD);
}

SoVRMLTextureCoordinate::~SoVRMLTextureCoordinate() = default;
