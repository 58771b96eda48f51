/*
 * Registers the clock sensor's type and sets its fields to their starting values, with a cycle of
 * one second.
 */
#include <Inventor/VRMLnodes/SoVRMLTimeSensor.h>

SO_NODE_SOURCE(SoVRMLTimeSensor)

void
SoVRMLTimeSensor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLTimeSensor, SoVRMLNode, "VRMLNode");
}

SoVRMLTimeSensor::SoVRMLTimeSensor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLTimeSensor);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(cycleInterval, (SbTime(1.0)));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(enabled, (TRUE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(loop, (FALSE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(startTime, (SbTime(0.0)));
  // VRML97 ignores a stop time that is not later than the start time, so with both at 0 no stop is
  // set.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(stopTime, (SbTime(0.0)));
  SO_VRMLNODE_ADD_EVENT_OUT(cycleTime);
  SO_VRMLNODE_ADD_EVENT_OUT(fraction_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
  SO_VRMLNODE_ADD_EVENT_OUT(time);
}

SoVRMLTimeSensor::~SoVRMLTimeSensor() = default;
