/*
 * Registers the interpolator's type and sets up its fields: a fraction coming in, two empty lists
 * and a list of points going out, which no code here fills.
 */
#include <Inventor/VRMLnodes/SoVRMLCoordinateInterpolator.h>

SO_NODE_SOURCE(SoVRMLCoordinateInterpolator)

void
SoVRMLCoordinateInterpolator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLCoordinateInterpolator, SoVRMLNode, "VRMLNode");
}

SoVRMLCoordinateInterpolator::SoVRMLCoordinateInterpolator()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLCoordinateInterpolator);
  SO_VRMLNODE_ADD_EVENT_IN(set_fraction);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(key, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(keyValue, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EVENT_OUT(value_changed);
}

SoVRMLCoordinateInterpolator::~SoVRMLCoordinateInterpolator() = default;
