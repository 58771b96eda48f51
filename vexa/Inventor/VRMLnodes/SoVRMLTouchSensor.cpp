/*
 * Registers the sensor as a node type under VRMLNode and sets up its fields, with enabled starting
 * TRUE; initClass() has to run before the first instance is made.
 */
#include <Inventor/VRMLnodes/SoVRMLTouchSensor.h>

SO_NODE_SOURCE(SoVRMLTouchSensor)

void
SoVRMLTouchSensor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLTouchSensor, SoVRMLNode, "VRMLNode");
}

SoVRMLTouchSensor::SoVRMLTouchSensor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLTouchSensor);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(enabled, (TRUE));
  SO_VRMLNODE_ADD_EVENT_OUT(hitNormal_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(hitPoint_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(hitTexCoord_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
  SO_VRMLNODE_ADD_EVENT_OUT(isOver);
  SO_VRMLNODE_ADD_EVENT_OUT(touchTime);
}

SoVRMLTouchSensor::~SoVRMLTouchSensor() = default;
