/*
 * Supplies what picking actions share: the set of elements enabled for them and a viewport region
 * that goes into the state at the start of each traversal. A derived action such as
 * SoRayPickAction builds on both and adds its own handling of nodes.
 */
#include <Inventor/actions/SoPickAction.h>

#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoClipPlaneElement.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoComplexityTypeElement.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoDrawStyleElement.h>
#include <Inventor/elements/SoFontNameElement.h>
#include <Inventor/elements/SoFontSizeElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoMultiTextureImageElement.h>
#include <Inventor/elements/SoNormalElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoShapeHintsElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoPickAction)

void
SoPickAction::initClass()
{
  // The base action's class has to be initialized before this one, and this one before the actions
  // derived from it, as each registers with its parent.
  SO_ACTION_INTERNAL_INIT_CLASS(SoPickAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::pickS);
  // An element can be used in a traversal just when it is enabled for the action. SoRayPickAction
  // enables none itself and relies on this list, so dropping an entry here affects ray picks too.
  SO_ENABLE(SoPickAction, SoUnitsElement);
  SO_ENABLE(SoPickAction, SoModelMatrixElement);
  SO_ENABLE(SoPickAction, SoViewingMatrixElement);
  SO_ENABLE(SoPickAction, SoProjectionMatrixElement);
  SO_ENABLE(SoPickAction, SoViewVolumeElement);
  SO_ENABLE(SoPickAction, SoViewportRegionElement);
  SO_ENABLE(SoPickAction, SoComplexityElement);
  SO_ENABLE(SoPickAction, SoComplexityTypeElement);
  SO_ENABLE(SoPickAction, SoSwitchElement);
  SO_ENABLE(SoPickAction, SoOverrideElement);
  SO_ENABLE(SoPickAction, SoDrawStyleElement);
  SO_ENABLE(SoPickAction, SoPickStyleElement);
  SO_ENABLE(SoPickAction, SoShapeHintsElement);
  SO_ENABLE(SoPickAction, SoLazyElement);
  SO_ENABLE(SoPickAction, SoCreaseAngleElement);
  SO_ENABLE(SoPickAction, SoFontNameElement);
  SO_ENABLE(SoPickAction, SoFontSizeElement);
  SO_ENABLE(SoPickAction, SoClipPlaneElement);
  SO_ENABLE(SoPickAction, SoCoordinateElement);
  SO_ENABLE(SoPickAction, SoNormalElement);
  SO_ENABLE(SoPickAction, SoMultiTextureCoordinateElement);
  SO_ENABLE(SoPickAction, SoMultiTextureImageElement);
}

SoPickAction::SoPickAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoPickAction);
}

SoPickAction::~SoPickAction() = default;

void
SoPickAction::beginTraversal(SoNode * node)
{
  // The region is copied at each traversal, so one given to setViewportRegion takes effect at the
  // next apply. It is set before the inherited call because that call visits the nodes.
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}
