/*
 * Registers the sensor's type and sets up its fields: settings as exposed fields and three event
 * outs, which no code here sends.
 */
#include <Inventor/VRMLnodes/SoVRMLCylinderSensor.h>

SO_NODE_SOURCE(SoVRMLCylinderSensor)

void
SoVRMLCylinderSensor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLCylinderSensor, SoVRMLNode, "VRMLNode");
}

SoVRMLCylinderSensor::SoVRMLCylinderSensor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLCylinderSensor);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(autoOffset, (TRUE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(diskAngle, (0.262f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(enabled, (TRUE));
  // With maxAngle below minAngle, -1 against 0, VRML97 does not clamp the rotation, so a new
  // sensor turns without limit.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(maxAngle, (-1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(minAngle, (0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(offset, (0.0f));
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
  SO_VRMLNODE_ADD_EVENT_OUT(rotation_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(trackPoint_changed);
}

SoVRMLCylinderSensor::~SoVRMLCylinderSensor() = default;
