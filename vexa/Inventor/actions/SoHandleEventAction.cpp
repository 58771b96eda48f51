#include <Inventor/actions/SoHandleEventAction.h>

#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoHandleEventAction)

void
SoHandleEventAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoHandleEventAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::handleEventS);
  SO_ENABLE(SoHandleEventAction, SoUnitsElement);
  SO_ENABLE(SoHandleEventAction, SoViewportRegionElement);
  SO_ENABLE(SoHandleEventAction, SoViewVolumeElement);
  SO_ENABLE(SoHandleEventAction, SoModelMatrixElement);
  SO_ENABLE(SoHandleEventAction, SoViewingMatrixElement);
  SO_ENABLE(SoHandleEventAction, SoProjectionMatrixElement);
  SO_ENABLE(SoHandleEventAction, SoSwitchElement);
  SO_ENABLE(SoHandleEventAction, SoOverrideElement);
  SO_ENABLE(SoHandleEventAction, SoPickStyleElement);
}

SoHandleEventAction::SoHandleEventAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoHandleEventAction);
}

SoHandleEventAction::~SoHandleEventAction() = default;

void
SoHandleEventAction::setHandled()
{
  handled = TRUE;
  setTerminated(TRUE);
}

void
SoHandleEventAction::beginTraversal(SoNode * node)
{
  handled = FALSE;
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}
