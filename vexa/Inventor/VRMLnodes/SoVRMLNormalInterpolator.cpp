/*
 * Registers the normal interpolator and adds its fields, with key and keyValue empty at first;
 * nothing in this class works out value_changed when set_fraction is set.
 */
#include <Inventor/VRMLnodes/SoVRMLNormalInterpolator.h>

SO_NODE_SOURCE(SoVRMLNormalInterpolator)

void
SoVRMLNormalInterpolator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLNormalInterpolator, SoVRMLNode, "VRMLNode");
}

SoVRMLNormalInterpolator::SoVRMLNormalInterpolator()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLNormalInterpolator);
  SO_VRMLNODE_ADD_EVENT_IN(set_fraction);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(key, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(keyValue, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EVENT_OUT(value_changed);
}

SoVRMLNormalInterpolator::~SoVRMLNormalInterpolator() = default;
