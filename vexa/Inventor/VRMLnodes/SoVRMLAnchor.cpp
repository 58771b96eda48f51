/*
 * Registers the anchor's run-time type under SoVRMLParent and gives each new node its fields with
 * their starting values. Traversal is left to the base class.
 */
#include <Inventor/VRMLnodes/SoVRMLAnchor.h>

SO_NODE_SOURCE(SoVRMLAnchor)

void
SoVRMLAnchor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLAnchor, SoVRMLParent, "VRMLParent");
}

SoVRMLAnchor::SoVRMLAnchor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLAnchor);
  SO_VRMLNODE_ADD_EVENT_IN(addChildren);
  SO_VRMLNODE_ADD_EVENT_IN(removeChildren);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(children, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_FIELD(bboxSize, (-1.0f, -1.0f, -1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(description, (""));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(parameter, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(url, SoField::EXPOSED_FIELD);
  // The children field is a member of this class, so the base class has to be given its address to
  // find the children.
  setChildrenField(&children);
}

SoVRMLAnchor::~SoVRMLAnchor() = default;
