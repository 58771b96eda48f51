/*
 * Registers the sensor type and sets up its fields: a region given by center and size, both zero
 * at first, the enabled switch, and the outputs for entering, leaving and being active.
 */
#include <Inventor/VRMLnodes/SoVRMLVisibilitySensor.h>

SO_NODE_SOURCE(SoVRMLVisibilitySensor)

void
SoVRMLVisibilitySensor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLVisibilitySensor, SoVRMLNode, "VRMLNode");
}

SoVRMLVisibilitySensor::SoVRMLVisibilitySensor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLVisibilitySensor);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(center, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(enabled, (TRUE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(size, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EVENT_OUT(enterTime);
  SO_VRMLNODE_ADD_EVENT_OUT(exitTime);
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
}

SoVRMLVisibilitySensor::~SoVRMLVisibilitySensor() = default;
