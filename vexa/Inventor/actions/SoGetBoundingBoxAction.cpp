#include <Inventor/actions/SoGetBoundingBoxAction.h>

#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoGetBoundingBoxAction)

void
SoGetBoundingBoxAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoGetBoundingBoxAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::getBoundingBoxS);
  SO_ENABLE(SoGetBoundingBoxAction, SoModelMatrixElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoViewingMatrixElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoProjectionMatrixElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoViewVolumeElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoViewportRegionElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoComplexityElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoComplexityTypeElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoSwitchElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoOverrideElement);
  SO_ENABLE(SoGetBoundingBoxAction, SoDrawStyleElement);
}

SoGetBoundingBoxAction::SoGetBoundingBoxAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoGetBoundingBoxAction);
}

SoGetBoundingBoxAction::~SoGetBoundingBoxAction() = default;

void
SoGetBoundingBoxAction::beginTraversal(SoNode * node)
{
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}
