/*
 * Registers a node that stores normals, starting with an empty list, and sets up no proxy.
 */
#include <Inventor/VRMLnodes/SoVRMLNormal.h>

SO_NODE_SOURCE(SoVRMLNormal)

void
SoVRMLNormal::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLNormal, SoVRMLNode, "VRMLNode");
}

SoVRMLNormal::SoVRMLNormal()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLNormal);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(vector, SoField::EXPOSED_FIELD);
}

SoVRMLNormal::~SoVRMLNormal() = default;
