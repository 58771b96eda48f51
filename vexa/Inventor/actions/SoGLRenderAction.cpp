#include <Inventor/actions/SoGLRenderAction.h>

#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoFocalDistanceElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoGLRenderAction)

void
SoGLRenderAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoGLRenderAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::GLRenderS);
  SO_ENABLE(SoGLRenderAction, SoSwitchElement);
  SO_ENABLE(SoGLRenderAction, SoOverrideElement);
  SO_ENABLE(SoGLRenderAction, SoModelMatrixElement);
  SO_ENABLE(SoGLRenderAction, SoViewingMatrixElement);
  SO_ENABLE(SoGLRenderAction, SoProjectionMatrixElement);
  SO_ENABLE(SoGLRenderAction, SoViewVolumeElement);
  SO_ENABLE(SoGLRenderAction, SoViewportRegionElement);
  SO_ENABLE(SoGLRenderAction, SoComplexityElement);
  SO_ENABLE(SoGLRenderAction, SoComplexityTypeElement);
  SO_ENABLE(SoGLRenderAction, SoDrawStyleElement);
  SO_ENABLE(SoGLRenderAction, SoPickStyleElement);
  SO_ENABLE(SoGLRenderAction, SoFocalDistanceElement);
  SO_ENABLE(SoGLRenderAction, SoCacheElement);
}

SoGLRenderAction::SoGLRenderAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoGLRenderAction);
}

SoGLRenderAction::~SoGLRenderAction() = default;

void
SoGLRenderAction::beginTraversal(SoNode * node)
{
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}

SbBool
SoGLRenderAction::handleTransparency(SbBool)
{
  return FALSE;
}
