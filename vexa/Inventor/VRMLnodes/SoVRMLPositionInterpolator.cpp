/*
 * Registers the interpolator's type and sets up its event in, its two key lists and its event out.
 */
#include <Inventor/VRMLnodes/SoVRMLPositionInterpolator.h>

SO_NODE_SOURCE(SoVRMLPositionInterpolator)

void
SoVRMLPositionInterpolator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLPositionInterpolator, SoVRMLNode, "VRMLNode");
}

SoVRMLPositionInterpolator::SoVRMLPositionInterpolator()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLPositionInterpolator);
  SO_VRMLNODE_ADD_EVENT_IN(set_fraction);
  // Both lists start with no values, so a new node has no keys to interpolate between.
  SO_VRMLNODE_ADD_EMPTY_MFIELD(key, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(keyValue, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EVENT_OUT(value_changed);
}

SoVRMLPositionInterpolator::~SoVRMLPositionInterpolator() = default;
