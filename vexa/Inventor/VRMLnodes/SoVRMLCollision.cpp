/*
 * Registers the group's type and sets up its fields; collide starts as TRUE and proxy as NULL, and
 * no code here reads either.
 */
#include <Inventor/VRMLnodes/SoVRMLCollision.h>

SO_NODE_SOURCE(SoVRMLCollision)

void
SoVRMLCollision::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLCollision, SoVRMLParent, "VRMLParent");
}

SoVRMLCollision::SoVRMLCollision()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLCollision);
  SO_VRMLNODE_ADD_EVENT_IN(addChildren);
  SO_VRMLNODE_ADD_EVENT_IN(removeChildren);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(children, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_FIELD(bboxSize, (-1.0f, -1.0f, -1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(collide, (TRUE));
  SO_VRMLNODE_ADD_FIELD(proxy, (nullptr));
  SO_VRMLNODE_ADD_EVENT_OUT(collideTime);
  // Only children is named to the base class, so the proxy is not among the nodes it traverses as
  // children.
  setChildrenField(&children);
}

SoVRMLCollision::~SoVRMLCollision() = default;
