/*
 * Registers the viewpoint type and gives its fields their defaults: position 10 units along +z,
 * orientation with zero rotation, jump TRUE. The constructor macro comes first because the field
 * macros add to what it sets up.
 */
#include <Inventor/VRMLnodes/SoVRMLViewpoint.h>

SO_NODE_SOURCE(SoVRMLViewpoint)

void
SoVRMLViewpoint::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLViewpoint, SoVRMLNode, "VRMLNode");
}

SoVRMLViewpoint::SoVRMLViewpoint()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLViewpoint);
  SO_VRMLNODE_ADD_EVENT_IN(set_bind);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(fieldOfView, (0.785398f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(jump, (TRUE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(orientation, (SbVec3f(0.0f, 0.0f, 1.0f), 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(position, (0.0f, 0.0f, 10.0f));
  SO_VRMLNODE_ADD_FIELD(description, (""));
  SO_VRMLNODE_ADD_EVENT_OUT(bindTime);
  SO_VRMLNODE_ADD_EVENT_OUT(isBound);
}

SoVRMLViewpoint::~SoVRMLViewpoint() = default;
