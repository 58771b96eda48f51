/*
 * Registers the drag sensor's type and sets its fields to their starting values, which is all the
 * behaviour defined here.
 */
#include <Inventor/VRMLnodes/SoVRMLPlaneSensor.h>

SO_NODE_SOURCE(SoVRMLPlaneSensor)

void
SoVRMLPlaneSensor::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLPlaneSensor, SoVRMLNode, "VRMLNode");
}

SoVRMLPlaneSensor::SoVRMLPlaneSensor()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLPlaneSensor);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(autoOffset, (TRUE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(enabled, (TRUE));
  // The maximum lies below the minimum (-1 against 0) on both axes, which in VRML97 means that the
  // translation is not clamped.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(maxPosition, (-1.0f, -1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(minPosition, (0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(offset, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
  SO_VRMLNODE_ADD_EVENT_OUT(trackPoint_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(translation_changed);
}

SoVRMLPlaneSensor::~SoVRMLPlaneSensor() = default;
