/*
 * Registers the appearance's type and sets up its three node fields, which start as NULL, so a new
 * appearance names no material or texture.
 */
#include <Inventor/VRMLnodes/SoVRMLAppearance.h>

SO_NODE_SOURCE(SoVRMLAppearance)

void
SoVRMLAppearance::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLAppearance, SoVRMLNode, "VRMLNode");
}

SoVRMLAppearance::SoVRMLAppearance()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLAppearance);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(material, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(texture, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(textureTransform, (nullptr));
}

SoVRMLAppearance::~SoVRMLAppearance() = default;
