/*
 * Makes a transform that is edited through a dragger kept as its single hidden child. Field
 * changes reach the dragger through sensors and draggerFromFields(), and dragger motion comes back
 * through a value callback and fieldsFromDragger(); two flags stop either direction from answering
 * its own writes. Most traversals visit the dragger first, inside its own state scope, and then
 * act as a plain transform. replaceNode() and replaceManip() swap the manip with an ordinary
 * transform in a scene, carrying the field values across.
 */
#include <Inventor/manips/SoTransformManip.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/draggers/SoDragPointDragger.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoGroup.h>

SO_NODE_SOURCE(SoTransformManip)

void
SoTransformManip::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTransformManip, SoTransform, "Transform");
}

SoTransformManip::SoTransformManip()
    : children(new SoChildList(this)), sensors{}, writingFields(FALSE), writingDragger(FALSE)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTransformManip);
  SoField * fields[5] = {&translation, &rotation, &scaleFactor, &scaleOrientation, &center};
  for (int i = 0; i < 5; ++i) {
    sensors[i] = new SoFieldSensor(&SoTransformManip::fieldSensorCB, this);
    // Priority 0 makes a sensor fire at once, inside the field assignment. The writing flags
    // depend on this: a queued sensor would fire after the flag had been cleared.
    sensors[i]->setPriority(0);
    sensors[i]->attach(fields[i]);
  }
  // Comes last because it needs the child list and reads the fields to place the dragger.
  setDragger(new SoDragPointDragger);
}

SoTransformManip::~SoTransformManip()
{
  // The sensors go first, so no field change can call back during the teardown. The child list
  // goes last, because setDragger() still uses it.
  for (SoFieldSensor * sensor : sensors) delete sensor;
  setDragger(nullptr);
  delete children;
}

SoDragger *
SoTransformManip::getDragger() const
{
  if (children->getLength() == 0) return nullptr;
  return static_cast<SoDragger *>((*children)[0]);
}

void
SoTransformManip::setDragger(SoDragger * newDragger)
{
  SoDragger * old = getDragger();
  if (newDragger == old) return;
  if (old) {
    // Unhooked before removal, since leaving the list may release the last reference to the
    // dragger.
    old->removeValueChangedCallback(&SoTransformManip::valueChangedCB, this);
    children->remove(0);
  }
  if (!newDragger) return;
  children->append(newDragger);
  // The new dragger takes its position from the fields, so swapping draggers does not move the
  // scene. It must already be in the list, where getDragger() finds it, and the callback is added
  // only afterwards so this first placement is not reported back.
  draggerFromFields();
  newDragger->addValueChangedCallback(&SoTransformManip::valueChangedCB, this);
}

SoChildList *
SoTransformManip::getChildren() const
{
  return children;
}

// -- coupling --------------------------------------------------------------

void
SoTransformManip::fieldsFromDragger()
{
  SoDragger * dragger = getDragger();
  if (!dragger || writingDragger) return;
  SbVec3f t, s;
  SbRotation r, so;
  // The center is an input here and is not written back: the matrix is split into the other four
  // fields around the present center.
  dragger->getMotionMatrix().getTransform(t, r, s, so, center.getValue());
  // Each assignment below fires a sensor. Without the flag, the first would send the dragger a
  // matrix made of the new translation and the old rotation and scale, in the middle of its own
  // motion.
  writingFields = TRUE;
  translation = t;
  rotation = r;
  scaleFactor = s;
  scaleOrientation = so;
  writingFields = FALSE;
}

void
SoTransformManip::draggerFromFields()
{
  SoDragger * dragger = getDragger();
  if (!dragger || writingFields) return;
  SbMatrix matrix;
  matrix.setTransform(translation.getValue(), rotation.getValue(), scaleFactor.getValue(),
                      scaleOrientation.getValue(), center.getValue());
  // Setting the matrix can trigger the dragger's value callback. The flag keeps that from
  // splitting the matrix again and replacing the fields with other factors of the same transform.
  writingDragger = TRUE;
  dragger->setMotionMatrix(matrix);
  writingDragger = FALSE;
}

void
SoTransformManip::valueChangedCB(void * data, SoDragger *)
{
  static_cast<SoTransformManip *>(data)->fieldsFromDragger();
}

void
SoTransformManip::fieldSensorCB(void * data, SoSensor *)
{
  static_cast<SoTransformManip *>(data)->draggerFromFields();
}

// -- traversal -------------------------------------------------------------

// The dragger sits where the transform acts: it draws, picks and takes
// events under the model matrix before the transform.
void
SoTransformManip::traverseDragger(SoAction * action)
{
  if (children->getLength() == 0) return;
  SoState * state = action->getState();
  // The push and pop undo whatever the dragger changes in the state, so the inherited transform
  // starts from the same matrix as if no dragger were there.
  state->push();
  children->traverse(action, 0);
  state->pop();
}

void
SoTransformManip::GLRender(SoGLRenderAction * action)
{
  traverseDragger(action);
  inherited::GLRender(action);
}

void
SoTransformManip::callback(SoCallbackAction * action)
{
  traverseDragger(action);
  inherited::callback(action);
}

void
SoTransformManip::getBoundingBox(SoGetBoundingBoxAction * action)
{
  traverseDragger(action);
  inherited::getBoundingBox(action);
}

void
SoTransformManip::handleEvent(SoHandleEventAction * action)
{
  traverseDragger(action);
  inherited::handleEvent(action);
}

void
SoTransformManip::pick(SoPickAction * action)
{
  traverseDragger(action);
  inherited::pick(action);
}

void
SoTransformManip::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  traverseDragger(action);
  inherited::getPrimitiveCount(action);
}

// The dragger is not visited, so only the manip's own transform enters the result.
void
SoTransformManip::getMatrix(SoGetMatrixAction * action)
{
  inherited::getMatrix(action);
}

void
SoTransformManip::search(SoSearchAction * action)
{
  inherited::search(action);
  // The manip itself is tested first; its hidden dragger is searched only when nothing was found
  // yet and the search covers everything.
  if (action->isFound() || !action->isSearchingAll()) return;
  children->traverse(action);
}

// -- replacing -------------------------------------------------------------

namespace {

// The group above the path's tail and the tail's index in it.
SoGroup *
parentOfTail(SoPath * path, int & index)
{
  // A path of one node has no parent to replace in. For root, group, transform the full length is
  // 3, the tail is node 2 and the parent node 1; index is set only on success.
  if (!path || path->getFullLength() < 2) return nullptr;
  const int tail = path->getFullLength() - 1;
  SoNode * parent = path->getNode(tail - 1);
  if (!parent->isOfType(SoGroup::getClassTypeId())) return nullptr;
  index = path->getIndex(tail);
  return static_cast<SoGroup *>(parent);
}

} // namespace

SbBool
SoTransformManip::replaceNode(SoPath * path)
{
  int index = 0;
  SoGroup * parent = parentOfTail(path, index);
  if (!parent) return FALSE;
  SoNode * tail = parent->getChild(index);
  if (!tail->isOfType(SoTransform::getClassTypeId())) return FALSE;
  // Copied before the swap, as the group may hold the last reference to the old node. The sensors
  // fire on these copies, so the dragger moves to the node's transform.
  copyFieldValues(tail);
  parent->replaceChild(index, this);
  return TRUE;
}

SbBool
SoTransformManip::replaceManip(SoPath * path, SoTransform * newOne) const
{
  int index = 0;
  SoGroup * parent = parentOfTail(path, index);
  // The manip must still be the child at that place; otherwise nothing is created or changed.
  if (!parent || parent->getChild(index) != this) return FALSE;
  SoTransform * plain = newOne ? newOne : new SoTransform;
  plain->copyFieldValues(this);
  // The values are already copied, because leaving the group can release the last reference to
  // this manip. No member may be used after this call.
  parent->replaceChild(index, plain);
  return TRUE;
}
