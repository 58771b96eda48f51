/*
 * Turns four fields into one texture matrix and multiplies it into the state. getLocalMatrix
 * builds it afresh on each call, and applyState passes it to SoTexture2Transform.
 */
#include <Inventor/VRMLnodes/SoVRMLTextureTransform.h>

#include <Inventor/SbRotation.h>
#include <Inventor/nodes/SoTexture2Transform.h>

SO_NODE_SOURCE(SoVRMLTextureTransform)

void
SoVRMLTextureTransform::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLTextureTransform, SoVRMLNode, "VRMLNode");
}

SoVRMLTextureTransform::SoVRMLTextureTransform()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLTextureTransform);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(center, (0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(rotation, (0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(scale, (1.0f, 1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(translation, (0.0f, 0.0f));
}

SoVRMLTextureTransform::~SoVRMLTextureTransform() = default;

SbMatrix
SoVRMLTextureTransform::getLocalMatrix() const
{
  const SbVec2f c = center.getValue();
  const SbVec2f s = scale.getValue();
  const SbVec2f t = translation.getValue();
  SbMatrix step;
  SbMatrix matrix;
  // Inventor multiplies row vectors from the left, so the step put in first acts first. With
  // center (0.5, 0.5), scale (2, 2) and no rotation or translation, (1, 1) goes to (1.5, 1.5),
  // then (3, 3), then (2.5, 2.5).
  matrix.setTranslate(SbVec3f(t[0], t[1], 0.0f));
  step.setTranslate(SbVec3f(c[0], c[1], 0.0f));
  matrix.multRight(step);
  // The angle is in radians about z, which keeps the coordinates in their plane.
  step.setRotate(SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), rotation.getValue()));
  matrix.multRight(step);
  step.setScale(SbVec3f(s[0], s[1], 1.0f));
  matrix.multRight(step);
  step.setTranslate(SbVec3f(-c[0], -c[1], 0.0f));
  matrix.multRight(step);
  return matrix;
}

void
SoVRMLTextureTransform::applyState(SoAction * action)
{
  SoTexture2Transform::multTextureMatrix(action, this, getLocalMatrix());
}
