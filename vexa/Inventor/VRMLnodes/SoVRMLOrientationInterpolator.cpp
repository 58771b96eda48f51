/*
 * Registers the orientation interpolator and adds its fields, the key table empty at first; no
 * proxy is set and nothing here answers a new set_fraction with a rotation.
 */
#include <Inventor/VRMLnodes/SoVRMLOrientationInterpolator.h>

SO_NODE_SOURCE(SoVRMLOrientationInterpolator)

void
SoVRMLOrientationInterpolator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLOrientationInterpolator, SoVRMLNode, "VRMLNode");
}

SoVRMLOrientationInterpolator::SoVRMLOrientationInterpolator()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLOrientationInterpolator);
  SO_VRMLNODE_ADD_EVENT_IN(set_fraction);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(key, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(keyValue, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EVENT_OUT(value_changed);
}

SoVRMLOrientationInterpolator::~SoVRMLOrientationInterpolator() = default;
