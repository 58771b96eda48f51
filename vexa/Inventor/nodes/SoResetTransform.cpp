/*
 * Cancels the transformation, the collected bounding box, or both, as the bits of whatToReset say.
 * State-based traversal goes through doAction, which resets the model matrix; the bounding box
 * action may first drop its box and then calls doAction too. The matrix action keeps its own pair
 * of matrices and is handled apart.
 */
#include <Inventor/nodes/SoResetTransform.h>

#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>

SO_NODE_SOURCE(SoResetTransform)

void
SoResetTransform::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoResetTransform, SoTransformation, "Transformation");
}

SoResetTransform::SoResetTransform()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoResetTransform);
  SO_NODE_ADD_FIELD(whatToReset, (TRANSFORM));

  SO_NODE_DEFINE_ENUM_VALUE(ResetType, TRANSFORM);
  SO_NODE_DEFINE_ENUM_VALUE(ResetType, BBOX);
  SO_NODE_SET_SF_ENUM_TYPE(whatToReset, ResetType);
}

SoResetTransform::~SoResetTransform() = default;

void
SoResetTransform::doAction(SoAction * action)
{
  if (resets(TRANSFORM)) SoModelMatrixElement::makeIdentity(action->getState(), this);
}

void
SoResetTransform::getBoundingBox(SoGetBoundingBoxAction * action)
{
  // BBOX forgets what the nodes before this one added, so that the box holds
  // only what follows.
  if (resets(BBOX)) {
    action->getXfBoundingBox().makeEmpty();
    // The center goes with the box, or it would still reflect the shapes that were just forgotten.
    action->resetCenter();
  }
  doAction(action);
}

void
SoResetTransform::getMatrix(SoGetMatrixAction * action)
{
  if (!resets(TRANSFORM)) return;
  action->getMatrix().makeIdentity();
  // Both matrices are reset together so that they remain inverses of each other.
  action->getInverse().makeIdentity();
}
