/*
 * Enables the elements the action's state carries and starts each traversal from four identity
 * matrices, into which the visited nodes then multiply their transformations.
 */
#include <Inventor/actions/SoGetMatrixAction.h>

#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoGetMatrixAction)

void
SoGetMatrixAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoGetMatrixAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::getMatrixS);
  SO_ENABLE(SoGetMatrixAction, SoUnitsElement);
  SO_ENABLE(SoGetMatrixAction, SoViewportRegionElement);
  SO_ENABLE(SoGetMatrixAction, SoSwitchElement);
}

SoGetMatrixAction::SoGetMatrixAction(const SbViewportRegion & region) : viewportRegion(region)
{
  SO_ACTION_CONSTRUCTOR(SoGetMatrixAction);
}

SoGetMatrixAction::~SoGetMatrixAction() = default;

void
SoGetMatrixAction::beginTraversal(SoNode * node)
{
  matrix.makeIdentity();
  inverse.makeIdentity();
  textureMatrix.makeIdentity();
  textureInverse.makeIdentity();
  // Has to come before the inherited call, which runs the traversal: nodes that depend on the
  // viewport find the action's region in the state.
  SoViewportRegionElement::set(getState(), viewportRegion);
  inherited::beginTraversal(node);
}
