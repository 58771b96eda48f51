/*
 * Places a perspective camera at a double-precision position by moving the world's reference there
 * instead of moving the camera. The traversal methods first call setReferencePosition, which
 * publishes the position and cancels the model matrix, and all but getMatrix then run the
 * inherited camera code. What follows the camera in the traversal thus works with small offsets
 * that single precision can hold.
 */
#include <lorvex/nodes/UTMCamera.h>

#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoCacheElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/misc/SoState.h>
#include <lorvex/elements/UTMElement.h>
#include <lorvex/misc/utmsupport.h>

SO_NODE_SOURCE(UTMCamera)

void
UTMCamera::initClass()
{
  SO_NODE_INIT_CLASS(UTMCamera, SoPerspectiveCamera, "PerspectiveCamera");
}

UTMCamera::UTMCamera()
{
  SO_NODE_CONSTRUCTOR(UTMCamera);
  SO_NODE_ADD_FIELD(utmposition, (0.0, 0.0, 0.0));
  SO_NODE_ADD_FIELD(easting, ("0.0"));
  SO_NODE_ADD_FIELD(northing, ("0.0"));
  SO_NODE_ADD_FIELD(elevation, ("0.0"));
  SO_NODE_ADD_FIELD(moveTransform, (FALSE));
}

UTMCamera::~UTMCamera() = default;

void
UTMCamera::getPosition(double & x, double & y, double & z) const
{
  utmposition.getValue().getValue(x, y, z);
}

// A camera drawn into a render cache would freeze the reference of the
// traversal it was cached in.
void
UTMCamera::GLRender(SoGLRenderAction * action)
{
  SoCacheElement::invalidate(action->getState());
  setReferencePosition(action);
  inherited::GLRender(action);
}

void
UTMCamera::callback(SoCallbackAction * action)
{
  // The reference comes first so that the inherited code already sees the cancelled model matrix.
  setReferencePosition(action);
  inherited::callback(action);
}

void
UTMCamera::getBoundingBox(SoGetBoundingBoxAction * action)
{
  setReferencePosition(action);
  inherited::getBoundingBox(action);
}

// The camera sets the frame of what follows it, so the matrix up to it is
// the identity; with "moveTransform" what lay above is handed on instead of
// lost.
void
UTMCamera::getMatrix(SoGetMatrixAction * action)
{
  setReferencePosition(action);
  // Has to be a copy: getMatrix returns a reference to the matrix that the next line overwrites.
  // The inverse is reset along with it so that the two stay a matching pair.
  const SbMatrix above = action->getMatrix();
  action->getMatrix().makeIdentity();
  action->getInverse().makeIdentity();
  if (moveTransform.getValue()) UTMElement::setGlobalTransform(action->getState(), above);
}

void
UTMCamera::rayPick(SoRayPickAction * action)
{
  setReferencePosition(action);
  inherited::rayPick(action);
}

void
UTMCamera::audioRender(SoAudioRenderAction * action)
{
  setReferencePosition(action);
  inherited::audioRender(action);
}

void
UTMCamera::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  setReferencePosition(action);
  inherited::getPrimitiveCount(action);
}

void
UTMCamera::notify(SoNotList * list)
{
  // Runs before the notification is passed on, so that whoever receives it finds the text input
  // already taken over into utmposition.
  utmsupport::takeTextComponent(this, list, utmposition, easting, northing, elevation);
  inherited::notify(list);
}

void
UTMCamera::setReferencePosition(SoAction * action)
{
  SoState * state = action->getState();
  const SbVec3d & eye = utmposition.getValue();
  UTMElement::setReferencePosition(state, eye[0], eye[1], eye[2]);
  // Not every action enables the model matrix element, and a disabled one can't be read; such
  // actions get only the reference position.
  if (!state->isElementEnabled(SoModelMatrixElement::getClassStackIndex())) return;
  // Copied before the cancelling, after which the transform from above could no longer be read
  // from the state.
  const SbMatrix above = SoModelMatrixElement::get(state);
  utmsupport::cancelModelMatrix(action, this);
  if (moveTransform.getValue()) UTMElement::setGlobalTransform(state, above);
}
