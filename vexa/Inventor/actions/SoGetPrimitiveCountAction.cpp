#include <Inventor/actions/SoGetPrimitiveCountAction.h>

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

SO_ACTION_SOURCE(SoGetPrimitiveCountAction)

void
SoGetPrimitiveCountAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoGetPrimitiveCountAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::getPrimitiveCountS);
  SO_ENABLE(SoGetPrimitiveCountAction, SoModelMatrixElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoViewingMatrixElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoProjectionMatrixElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoViewVolumeElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoViewportRegionElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoComplexityElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoComplexityTypeElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoSwitchElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoOverrideElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoDrawStyleElement);
}

SoGetPrimitiveCountAction::SoGetPrimitiveCountAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoGetPrimitiveCountAction);
}

SoGetPrimitiveCountAction::~SoGetPrimitiveCountAction() = default;

void
SoGetPrimitiveCountAction::beginTraversal(SoNode * node)
{
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}
