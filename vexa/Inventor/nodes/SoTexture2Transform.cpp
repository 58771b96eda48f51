/*
 * Turns the node's fields into one matrix and multiplies it into the texture matrix in force. The
 * action methods all go through doAction(), and multTextureMatrix() picks the target: the
 * get-matrix action's own pair of matrices, or the state's element for other actions.
 */
#include <Inventor/nodes/SoTexture2Transform.h>

#include <Inventor/SbRotation.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoTextureMatrixElement.h>

SO_NODE_SOURCE(SoTexture2Transform)

void
SoTexture2Transform::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTexture2Transform, SoNode, "Node");
}

SoTexture2Transform::SoTexture2Transform()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTexture2Transform);
  SO_NODE_ADD_FIELD(translation, (0.0f, 0.0f));
  SO_NODE_ADD_FIELD(rotation, (0.0f));
  SO_NODE_ADD_FIELD(scaleFactor, (1.0f, 1.0f));
  SO_NODE_ADD_FIELD(center, (0.0f, 0.0f));
}

SoTexture2Transform::~SoTexture2Transform() = default;

SbMatrix
SoTexture2Transform::getLocalMatrix() const
{
  const SbVec2f c = center.getValue();
  const SbVec2f s = scaleFactor.getValue();
  const SbVec2f t = translation.getValue();
  SbMatrix matrix;
  SbMatrix step;
  // Points are row vectors, so multRight adds a later step. With center (0.5, 0.5), scaleFactor
  // (2, 2) and no rotation or translation, (1, 1) becomes (0.5, 0.5), then (1, 1), then (1.5,
  // 1.5).
  matrix.setTranslate(SbVec3f(-c[0], -c[1], 0.0f));
  step.setScale(SbVec3f(s[0], s[1], 1.0f));
  matrix.multRight(step);
  step.setRotate(SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), rotation.getValue()));
  matrix.multRight(step);
  // Coming last, the translation is neither scaled nor rotated.
  step.setTranslate(SbVec3f(c[0] + t[0], c[1] + t[1], 0.0f));
  matrix.multRight(step);
  return matrix;
}

void
SoTexture2Transform::multTextureMatrix(SoAction * action, SoNode * node, const SbMatrix & matrix)
{
  if (action->isOfType(SoGetMatrixAction::getClassTypeId())) {
    SoGetMatrixAction * matrixAction = static_cast<SoGetMatrixAction *>(action);
    matrixAction->getTextureMatrix().multLeft(matrix);
    // Inverting a product reverses its factors, so the inverse grows on the opposite side to stay
    // matched.
    matrixAction->getTextureInverse().multRight(matrix.inverse());
    return;
  }
  SoTextureMatrixElement::mult(action->getState(), node, matrix);
}

void
SoTexture2Transform::doAction(SoAction * action)
{
  multTextureMatrix(action, this, getLocalMatrix());
}

void
SoTexture2Transform::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoTexture2Transform::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoTexture2Transform::getMatrix(SoGetMatrixAction * action)
{
  doAction(action);
}

void
SoTexture2Transform::pick(SoPickAction * action)
{
  doAction(action);
}
