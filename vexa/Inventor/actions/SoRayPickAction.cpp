#include <Inventor/actions/SoRayPickAction.h>

#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoRayPickAction)

void
SoRayPickAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoRayPickAction, SoPickAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::rayPickS);
}

SoRayPickAction::SoRayPickAction(const SbViewportRegion & viewportRegion) : inherited(viewportRegion)
{
  SO_ACTION_CONSTRUCTOR(SoRayPickAction);
}

SoRayPickAction::~SoRayPickAction() = default;
