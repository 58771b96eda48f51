/*
 * Sends the traversals handled here through one virtual doAction, so a subclass writes its change
 * to the model matrix once. The get-matrix action keeps its matrices in itself and not in the
 * state, so it needs a getMatrix of its own, with accumulate doing the arithmetic.
 */
#include <Inventor/nodes/SoTransformation.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>

SO_NODE_ABSTRACT_SOURCE(SoTransformation)

void
SoTransformation::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoTransformation, SoNode, "Node");
}

SoTransformation::SoTransformation()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTransformation);
}

SoTransformation::~SoTransformation() = default;

void
SoTransformation::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoTransformation::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoTransformation::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoTransformation::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
SoTransformation::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoTransformation::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoTransformation::audioRender(SoAudioRenderAction * action)
{
  doAction(action);
}

void
SoTransformation::accumulate(SoGetMatrixAction * action, const SbMatrix & matrix)
{
  // For the action's matrix A and this matrix M, the inverse of M * A is A^-1 * M^-1. The two
  // products therefore go on opposite sides, or the pair would stop being inverses.
  action->getMatrix().multLeft(matrix);
  action->getInverse().multRight(matrix.inverse());
}
