/*
 * Runs the children as its base group does, but saves the model matrix first and puts it back
 * afterwards. The rest of the state is not pushed, which is how other changes get out.
 */
#include <Inventor/nodes/SoTransformSeparator.h>

#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_NODE_SOURCE(SoTransformSeparator)

void
SoTransformSeparator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTransformSeparator, SoGroup, "Group");
}

SoTransformSeparator::SoTransformSeparator()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTransformSeparator);
}

SoTransformSeparator::SoTransformSeparator(int nChildren) : SoGroup(nChildren)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTransformSeparator);
}

SoTransformSeparator::~SoTransformSeparator() = default;

void
SoTransformSeparator::doAction(SoAction * action)
{
  SoState * state = action->getState();
  const SbMatrix saved = SoModelMatrixElement::pushMatrix(state);
  inherited::doAction(action);
  SoModelMatrixElement::popMatrix(state, saved);
}

void
SoTransformSeparator::getMatrix(SoGetMatrixAction * action)
{
  int numIndices;
  const int * indices;
  // Only a path that goes on through this group takes in its children's matrices.
  if (action->getPathCode(numIndices, indices) == SoAction::IN_PATH) inherited::getMatrix(action);
}
