/*
 * Registers the rotation sensor's type and sets its fields to their starting values.
 */
#include <Inventor/VRMLnodes/SoVRMLSphereSensor.h>

SO_NODE_SOURCE(SoVRMLSphereSensor)

void
SoVRMLSphereSensor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLSphereSensor, SoVRMLNode, "VRMLNode");
}

SoVRMLSphereSensor::SoVRMLSphereSensor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLSphereSensor);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(autoOffset, (TRUE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(enabled, (TRUE));
  // An angle of zero about the y axis is no rotation, so the default offset turns nothing.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(offset, (SbVec3f(0.0f, 1.0f, 0.0f), 0.0f));
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
  SO_VRMLNODE_ADD_EVENT_OUT(rotation_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(trackPoint_changed);
}

SoVRMLSphereSensor::~SoVRMLSphereSensor() = default;
