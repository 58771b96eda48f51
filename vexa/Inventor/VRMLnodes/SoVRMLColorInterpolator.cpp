/*
 * Registers the interpolator's type and sets up its fields: a fraction coming in, two empty lists
 * and a colour going out, with no code here to work out that colour.
 */
#include <Inventor/VRMLnodes/SoVRMLColorInterpolator.h>

SO_NODE_SOURCE(SoVRMLColorInterpolator)

void
SoVRMLColorInterpolator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLColorInterpolator, SoVRMLNode, "VRMLNode");
}

SoVRMLColorInterpolator::SoVRMLColorInterpolator()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLColorInterpolator);
  SO_VRMLNODE_ADD_EVENT_IN(set_fraction);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(key, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(keyValue, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EVENT_OUT(value_changed);
}

SoVRMLColorInterpolator::~SoVRMLColorInterpolator() = default;
