/*
 * Turns the node's fields into one matrix and applies it to the children. getLocalMatrix() builds
 * it afresh on each call, so field edits need no notice; traversal multiplies it into the model
 * matrix, and getMatrix() into the action's matrix pair.
 */
#include <Inventor/VRMLnodes/SoVRMLTransform.h>

#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/misc/SoState.h>

SO_NODE_SOURCE(SoVRMLTransform)

void
SoVRMLTransform::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLTransform, SoVRMLParent, "VRMLParent");
}

SoVRMLTransform::SoVRMLTransform()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLTransform);
  SO_VRMLNODE_ADD_EVENT_IN(addChildren);
  SO_VRMLNODE_ADD_EVENT_IN(removeChildren);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(children, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(center, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(rotation, (SbVec3f(0.0f, 0.0f, 1.0f), 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(scale, (1.0f, 1.0f, 1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(scaleOrientation, (SbVec3f(0.0f, 0.0f, 1.0f), 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(translation, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_FIELD(bboxSize, (-1.0f, -1.0f, -1.0f));
  setChildrenField(&children);
}

SoVRMLTransform::~SoVRMLTransform() = default;

SbMatrix
SoVRMLTransform::getLocalMatrix() const
{
  // With scale 2 and center (1, 0, 0), the rest at default, the point (1, 0, 0) stays put and (2,
  // 0, 0) goes to (3, 0, 0).
  SbMatrix matrix;
  matrix.setTransform(translation.getValue(), rotation.getValue(), scale.getValue(), scaleOrientation.getValue(),
                      center.getValue());
  return matrix;
}

void
SoVRMLTransform::traverseChildren(SoAction * action)
{
  SoModelMatrixElement::mult(action->getState(), this, getLocalMatrix());
  inherited::traverseChildren(action);
}

void
SoVRMLTransform::getMatrix(SoGetMatrixAction * action)
{
  const SoAction::PathCode code = action->getCurPathCode();
  // A transform beside the path must not change the matrix gathered along it.
  if (code == SoAction::OFF_PATH) return;
  const SbMatrix matrix = getLocalMatrix();
  action->getMatrix().multLeft(matrix);
  // The inverse of a product reverses its order, hence multRight here against multLeft above.
  action->getInverse().multRight(matrix.inverse());
  inherited::getMatrix(action);
}
