/*
 * Registers the interpolator's type and sets up its event in, its two key lists and its event out.
 */
#include <Inventor/VRMLnodes/SoVRMLScalarInterpolator.h>

SO_NODE_SOURCE(SoVRMLScalarInterpolator)

void
SoVRMLScalarInterpolator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLScalarInterpolator, SoVRMLNode, "VRMLNode");
}

SoVRMLScalarInterpolator::SoVRMLScalarInterpolator()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLScalarInterpolator);
  SO_VRMLNODE_ADD_EVENT_IN(set_fraction);
  // The two lists start with no values, so a new node has no keys.
  SO_VRMLNODE_ADD_EMPTY_MFIELD(key, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(keyValue, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EVENT_OUT(value_changed);
}

SoVRMLScalarInterpolator::~SoVRMLScalarInterpolator() = default;
