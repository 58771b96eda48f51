#include <lorvex/eventhandlers/LxSphereEventHandler.h>

SO_NODE_SOURCE(LxSphereEventHandler)

void
LxSphereEventHandler::initClass()
{
  SO_NODE_INIT_CLASS(LxSphereEventHandler, LxExaminerEventHandler, "LxExaminerEventHandler");
}

LxSphereEventHandler::LxSphereEventHandler()
{
  SO_NODE_CONSTRUCTOR(LxSphereEventHandler);
  SO_NODE_ADD_FIELD(minDistance, (1.0f));
  SO_NODE_ADD_FIELD(maxDistance, (10.0f));
  // Button 3 alone would pan the globe off the point the camera turns about.
  enableButton3Movement(FALSE);
}

LxSphereEventHandler::~LxSphereEventHandler() = default;

// The lower limit is tested first, so limits given the wrong way round
// still give a defined answer: "minDistance" below it, "maxDistance" above.
float
LxSphereEventHandler::clampZoom(float focalDistance)
{
  const float lowest = minDistance.getValue();
  const float highest = maxDistance.getValue();
  if (focalDistance < lowest) return lowest;
  if (focalDistance > highest) return highest;
  return focalDistance;
}
