/*
 * Registers the sensor's type and gives its box, its switch and its event outs their starting
 * state.
 */
#include <Inventor/VRMLnodes/SoVRMLProximitySensor.h>

SO_NODE_SOURCE(SoVRMLProximitySensor)

void
SoVRMLProximitySensor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLProximitySensor, SoVRMLNode, "VRMLNode");
}

SoVRMLProximitySensor::SoVRMLProximitySensor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLProximitySensor);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(center, (0.0f, 0.0f, 0.0f));
  // In VRML97 a box of zero size generates no events, so a sensor left at this default is as good
  // as disabled.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(size, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(enabled, (TRUE));
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
  SO_VRMLNODE_ADD_EVENT_OUT(position_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(orientation_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(enterTime);
  SO_VRMLNODE_ADD_EVENT_OUT(exitTime);
}

SoVRMLProximitySensor::~SoVRMLProximitySensor() = default;
