/*
 * Turns button-1 presses, pointer motions and releases into drags, and keeps the motion matrix
 * that places the dragger's geometry. handleEvent sorts the events: a press on the dragger's own
 * geometry goes to startDrag, which records the spaces and starting values and takes the grab, and
 * later events go to drag and finishDrag. These run callback lists; a subclass's motion callback
 * computes a new matrix and hands it to setMotionMatrix, which in turn runs the value-changed
 * list. The dragging flag selects the matrix behind local space and decides whether event, action
 * and pick path are given out.
 */
#include <Inventor/draggers/SoDragger.h>

#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/events/SoLocation2Event.h>
#include <Inventor/events/SoMouseButtonEvent.h>
#include <Inventor/nodes/SoMatrixTransform.h>

#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<SoDraggerCB *, void *>> CallbackList;

// Takes out the first match alone, so a pair added twice needs two removals: from (f,a), (f,b),
// (f,a), removing (f,a) leaves (f,b), (f,a). An unknown pair changes nothing.
void
removeCallback(CallbackList & list, SoDraggerCB * func, void * data)
{
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].first != func || list[i].second != data) continue;
    list.erase(list.begin() + static_cast<long>(i));
    return;
  }
}

// A copy runs, so that a callback may add or remove callbacks.
void
runCallbacks(const CallbackList & list, SoDragger * dragger)
{
  // A callback removed during this round still gets its call in it, and one added waits for the
  // next round.
  const CallbackList running = list;
  for (const auto & entry : running) entry.first(entry.second, dragger);
}

// The dragger nearest the tail of the picked path.
const SoNode *
innermostDragger(const SoPath * path)
{
  for (int i = path->getFullLength() - 1; i >= 0; --i) {
    const SoNode * node = path->getNode(i);
    if (node->isOfType(SoDragger::getClassTypeId())) return node;
  }
  return nullptr;
}

} // namespace

// The state of one dragger. Of its pointers only the pick path is referenced; event and action are
// borrowed from the caller of handleEvent and are good only while that event is being handled.
class SoDraggerP {
public:
  explicit SoDraggerP(SoDragger * dragger) : owner(dragger) {}
  ~SoDraggerP() { setPickPath(nullptr); }

  void setPickPath(SoPath * path)
  {
    // The new path is referenced before the old one is let go, so passing the path already held
    // does not destroy it.
    if (path) path->ref();
    if (pickPath) pickPath->unref();
    pickPath = path;
  }
  // The spaces of the traversal that reaches the dragger.
  void recordTraversal(SoAction * action)
  {
    SoState * state = action->getState();
    viewVolume = SoViewVolumeElement::get(state);
    viewport = SoViewportRegionElement::get(state);
    modelMatrix = SoModelMatrixElement::get(state);
  }
  SbBool startsDrag(SoHandleEventAction * action) const;
  void startDrag(SoHandleEventAction * action);
  void drag(SoHandleEventAction * action);
  void finishDrag(SoHandleEventAction * action);
  // The pick path leads through the dragger to the scene's root, which
  // holds the dragger: it is let go when the drag ends.
  void endDrag()
  {
    dragging = FALSE;
    owner->isActive = FALSE;
    setPickPath(nullptr);
  }

  SoDragger * owner;
  CallbackList startCallbacks, motionCallbacks, finishCallbacks, valueChangedCallbacks;
  SbBool valueChangedEnabled = TRUE;
  SbMatrix startMotionMatrix = SbMatrix::identity();
  SbMatrix modelMatrix = SbMatrix::identity();
  SbViewVolume viewVolume;
  SbViewportRegion viewport;
  SbVec3f worldStartingPoint = SbVec3f(0.0f, 0.0f, 0.0f);
  SbVec2s startLocater = SbVec2s(0, 0);
  SbVec2s locater = SbVec2s(0, 0);
  SoDragger::ProjectorFrontSetting frontOnProjector = SoDragger::USE_PICK;
  int minGesture = 8;
  SbBool gestureMet = FALSE;
  SbBool dragging = FALSE;
  SoPath * pickPath = nullptr;
  const SoEvent * event = nullptr;
  SoHandleEventAction * action = nullptr;
};

SbBool
SoDraggerP::startsDrag(SoHandleEventAction * action) const
{
  if (!SoMouseButtonEvent::isButtonPressEvent(action->getEvent(), SoMouseButtonEvent::BUTTON1)) return FALSE;
  const SoPickedPoint * picked = action->getPickedPoint();
  // No picked point means nothing lies under the pointer. When one dragger sits inside another,
  // only the inner one matches, so the outer does not start a drag too.
  return picked && innermostDragger(picked->getPath()) == owner;
}

void
SoDraggerP::startDrag(SoHandleEventAction * handler)
{
  recordTraversal(handler);
  const SoPickedPoint * picked = handler->getPickedPoint();
  setPickPath(picked->getPath());
  worldStartingPoint = picked->getPoint();
  // A copy, since the motion matrix changes during the drag while each step is computed from this
  // one.
  startMotionMatrix = owner->getMotionMatrix();
  startLocater = locater = handler->getEvent()->getPosition();
  gestureMet = minGesture <= 0;
  dragging = TRUE;
  owner->isActive = TRUE;
  // The state is complete before the grab and the callbacks, which may ask for starting points,
  // event or pick path.
  handler->setGrabber(owner);
  runCallbacks(startCallbacks, owner);
  handler->setHandled();
}

void
SoDraggerP::drag(SoHandleEventAction * handler)
{
  locater = handler->getEvent()->getPosition();
  if (!gestureMet) {
    // Straight-line distance in pixels. With the default of 8, a press at (100,100) and a move to
    // (105,106) give 7.8 and no motion yet; (106,106) gives 8.5 and starts it. Once met, the test
    // is skipped, so the pointer may return to the press position and still move the dragger.
    const SbVec2f moved(float(locater[0] - startLocater[0]), float(locater[1] - startLocater[1]));
    gestureMet = moved.length() >= float(minGesture);
  }
  if (gestureMet) runCallbacks(motionCallbacks, owner);
  handler->setHandled();
}

void
SoDraggerP::finishDrag(SoHandleEventAction * handler)
{
  locater = handler->getEvent()->getPosition();
  // Runs while the drag is still on, so callbacks can read the event and the pick path, and even
  // if the gesture was never met.
  runCallbacks(finishCallbacks, owner);
  endDrag();
  handler->setHandled();
  // Comes after endDrag: giving up the grab leads to grabEventsCleanup, which must find dragging
  // FALSE or the finish callbacks would run twice.
  handler->releaseGrabber();
}

SO_DRAGGER_ABSTRACT_SOURCE(SoDragger)

void
SoDragger::initClass()
{
  SO_DRAGGER_INTERNAL_INIT_ABSTRACT_CLASS(SoDragger, SoInteractionKit, "InteractionKit");
}

SoDragger::SoDragger() : pimpl(new SoDraggerP(this))
{
  SO_DRAGGER_INTERNAL_CONSTRUCTOR(SoDragger);
  // Sits under topSeparator just before geomSeparator, so its matrix acts on the geometry that
  // follows and stays inside the kit.
  SO_KIT_ADD_CATALOG_ENTRY(motionMatrix, SoMatrixTransform, FALSE, topSeparator, geomSeparator, FALSE);
  SO_KIT_ADD_FIELD(isActive, (FALSE));
  SO_DRAGGER_INIT_INSTANCE();
}

SoDragger::~SoDragger()
{
  delete pimpl;
}

// -- callbacks -------------------------------------------------------------

void
SoDragger::addStartCallback(SoDraggerCB * func, void * data)
{
  pimpl->startCallbacks.emplace_back(func, data);
}

void
SoDragger::removeStartCallback(SoDraggerCB * func, void * data)
{
  removeCallback(pimpl->startCallbacks, func, data);
}

void
SoDragger::addMotionCallback(SoDraggerCB * func, void * data)
{
  pimpl->motionCallbacks.emplace_back(func, data);
}

void
SoDragger::removeMotionCallback(SoDraggerCB * func, void * data)
{
  removeCallback(pimpl->motionCallbacks, func, data);
}

void
SoDragger::addFinishCallback(SoDraggerCB * func, void * data)
{
  pimpl->finishCallbacks.emplace_back(func, data);
}

void
SoDragger::removeFinishCallback(SoDraggerCB * func, void * data)
{
  removeCallback(pimpl->finishCallbacks, func, data);
}

void
SoDragger::addValueChangedCallback(SoDraggerCB * func, void * data)
{
  pimpl->valueChangedCallbacks.emplace_back(func, data);
}

void
SoDragger::removeValueChangedCallback(SoDraggerCB * func, void * data)
{
  removeCallback(pimpl->valueChangedCallbacks, func, data);
}

SbBool
SoDragger::enableValueChangedCallbacks(SbBool newVal)
{
  const SbBool old = pimpl->valueChangedEnabled;
  pimpl->valueChangedEnabled = newVal;
  return old;
}

void
SoDragger::valueChanged()
{
  // Changes made while disabled are not reported later. Subclass callbacks on this list are held
  // back as well, such as the one that copies the matrix into SoTranslate1Dragger's translation.
  if (pimpl->valueChangedEnabled) runCallbacks(pimpl->valueChangedCallbacks, this);
}

// -- motion matrix ---------------------------------------------------------

void
SoDragger::setMotionMatrix(const SbMatrix & newMatrix)
{
  SoMatrixTransform * part = SO_GET_ANY_PART(this, "motionMatrix", SoMatrixTransform);
  // Besides saving work, this ends the loop when a value-changed callback sets the same matrix
  // again.
  if (part->matrix.getValue() == newMatrix) return;
  part->matrix = newMatrix;
  valueChanged();
}

const SbMatrix &
SoDragger::getMotionMatrix()
{
  return SO_GET_ANY_PART(this, "motionMatrix", SoMatrixTransform)->matrix.getValue();
}

const SbMatrix &
SoDragger::getStartMotionMatrix() const
{
  return pimpl->startMotionMatrix;
}

// -- spaces ----------------------------------------------------------------

SbMatrix
SoDragger::getLocalToWorldMatrix() const
{
  // Under the start matrix, local space stands still during a drag. With the current one, each
  // step would be measured in a space the step before had moved. The cast is needed because
  // getMotionMatrix is not const.
  SbMatrix motion = pimpl->dragging ? pimpl->startMotionMatrix
                                    : const_cast<SoDragger *>(this)->getMotionMatrix();
  // Motion applies first, then the model matrix: motion by (2,0,0) under a model translation of
  // (0,5,0) takes the local origin to (2,5,0).
  return motion.multRight(pimpl->modelMatrix);
}

SbMatrix
SoDragger::getWorldToLocalMatrix() const
{
  return getLocalToWorldMatrix().inverse();
}

SbVec3f
SoDragger::getWorldStartingPoint() const
{
  return pimpl->worldStartingPoint;
}

SbVec3f
SoDragger::getLocalStartingPoint() const
{
  SbVec3f local;
  getWorldToLocalMatrix().multVecMatrix(pimpl->worldStartingPoint, local);
  return local;
}

const SbViewVolume &
SoDragger::getViewVolume() const
{
  return pimpl->viewVolume;
}

const SbViewportRegion &
SoDragger::getViewportRegion() const
{
  return pimpl->viewport;
}

SbVec2s
SoDragger::getLocaterPosition() const
{
  return pimpl->locater;
}

SbVec2s
SoDragger::getStartLocaterPosition() const
{
  return pimpl->startLocater;
}

// At the pixel's centre, where the press was picked, so that a motion back
// to the press position gives no motion at all.
SbVec2f
SoDragger::getNormalizedLocaterPosition() const
{
  // For a viewport at (100,0) of 200 by 100 pixels, pixel (150,25) gives (50.5/200, 25.5/100) =
  // (0.2525, 0.255). Outside the viewport the values leave the range 0 to 1.
  const SbVec2s origin = pimpl->viewport.getViewportOriginPixels();
  const SbVec2s size = pimpl->viewport.getViewportSizePixels();
  return SbVec2f((float(pimpl->locater[0] - origin[0]) + 0.5f) / float(size[0]),
                 (float(pimpl->locater[1] - origin[1]) + 0.5f) / float(size[1]));
}

const SoEvent *
SoDragger::getEvent() const
{
  return pimpl->dragging ? pimpl->event : nullptr;
}

const SoPath *
SoDragger::getPickPath() const
{
  return pimpl->dragging ? pimpl->pickPath : nullptr;
}

SoHandleEventAction *
SoDragger::getHandleEventAction() const
{
  return pimpl->dragging ? pimpl->action : nullptr;
}

// -- settings --------------------------------------------------------------

void
SoDragger::setFrontOnProjector(ProjectorFrontSetting newVal)
{
  pimpl->frontOnProjector = newVal;
}

SoDragger::ProjectorFrontSetting
SoDragger::getFrontOnProjector() const
{
  return pimpl->frontOnProjector;
}

void
SoDragger::setMinGesture(int pixels)
{
  pimpl->minGesture = pixels;
}

int
SoDragger::getMinGesture() const
{
  return pimpl->minGesture;
}

SbBool
SoDragger::isAdequateConstraintMotion() const
{
  return pimpl->gestureMet;
}

// -- matrix helpers --------------------------------------------------------

namespace {

// What a conversion matrix makes of a vector (no translation) and a point.
SbVec3f
convertedVector(const SbVec3f & v, const SbMatrix * conversion)
{
  if (!conversion) return v;
  SbVec3f out;
  // Directions skip the matrix's translation: under a shift by (5,0,0) the vector (1,0,0) stays as
  // it is, while convertedPoint turns it into (6,0,0).
  conversion->multDirMatrix(v, out);
  return out;
}

SbVec3f
convertedPoint(const SbVec3f & p, const SbMatrix * conversion)
{
  if (!conversion) return p;
  SbVec3f out;
  conversion->multVecMatrix(p, out);
  return out;
}

// T(-c)·part·T(c)·m.
SbMatrix
aboutCentre(const SbMatrix & m, const SbMatrix & part, const SbVec3f & c)
{
  // Moves c to the origin, applies part and moves back. Doubling about c = (1,0,0), with m the
  // identity, takes (3,0,0) to (2,0,0), (4,0,0) and then (5,0,0), while c itself stays put.
  SbMatrix toCentre, fromCentre;
  toCentre.setTranslate(-c);
  fromCentre.setTranslate(c);
  SbMatrix result = toCentre;
  result.multRight(part);
  result.multRight(fromCentre);
  result.multRight(m);
  return result;
}

} // namespace

SbMatrix
SoDragger::appendTranslation(const SbMatrix & m, const SbVec3f & t, const SbMatrix * conversion)
{
  SbMatrix result;
  result.setTranslate(convertedVector(t, conversion));
  result.multRight(m);
  return result;
}

SbMatrix
SoDragger::appendScale(const SbMatrix & m, const SbVec3f & s, const SbVec3f & c, const SbMatrix * conversion)
{
  SbMatrix scale;
  scale.setScale(s);
  if (conversion) {
    // The scale acts along the axes of the converted space.
    SbMatrix inverse = conversion->inverse();
    // Goes back to the space s is given in, scales there and comes forward again, so the
    // conversion must be invertible. With a conversion that turns x into y, a scale of (2,1,1)
    // doubles along y.
    SbMatrix converted = inverse;
    converted.multRight(scale);
    converted.multRight(*conversion);
    scale = converted;
  }
  return aboutCentre(m, scale, convertedPoint(c, conversion));
}

SbMatrix
SoDragger::appendRotation(const SbMatrix & m, const SbRotation & r, const SbVec3f & c,
                          const SbMatrix * conversion)
{
  SbMatrix rotation;
  rotation.setRotate(r);
  if (conversion) {
    SbMatrix inverse = conversion->inverse();
    SbMatrix converted = inverse;
    converted.multRight(rotation);
    converted.multRight(*conversion);
    rotation = converted;
  }
  return aboutCentre(m, rotation, convertedPoint(c, conversion));
}

// -- events ----------------------------------------------------------------

void
SoDragger::handleEvent(SoHandleEventAction * action)
{
  // Stored before anything else, since callbacks run from here read them through getEvent and
  // getHandleEventAction.
  pimpl->event = action->getEvent();
  pimpl->action = action;
  const SoEvent * event = action->getEvent();
  if (action->getGrabber() == this && pimpl->dragging) {
    if (event->isOfType(SoLocation2Event::getClassTypeId())) {
      pimpl->drag(action);
    } else if (SoMouseButtonEvent::isButtonReleaseEvent(event, SoMouseButtonEvent::BUTTON1)) {
      pimpl->finishDrag(action);
    }
    // Other events in mid-drag stop here too: they do not reach the parts, and they leave the
    // spaces recorded at the press alone.
    return;
  }
  if (pimpl->startsDrag(action)) {
    pimpl->startDrag(action);
    return;
  }
  pimpl->recordTraversal(action);
  // A dragger among the parts may take the event.
  inherited::handleEvent(action);
}

void
SoDragger::grabEventsSetup()
{
}

// A grab taken away in mid-drag ends the drag as a release would.
void
SoDragger::grabEventsCleanup()
{
  if (!pimpl->dragging) return;
  runCallbacks(pimpl->finishCallbacks, this);
  pimpl->endDrag();
}

// -- kit -------------------------------------------------------------------

SbBool
SoDragger::setUpConnections(SbBool onOff, SbBool doItAlways)
{
  return inherited::setUpConnections(onOff, doItAlways);
}

void
SoDragger::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  inherited::copyContents(from, copyConnections);
  const SoDragger * source = static_cast<const SoDragger *>(from);
  pimpl->minGesture = source->pimpl->minGesture;
  pimpl->frontOnProjector = source->pimpl->frontOnProjector;
  // The inherited copy brings the field over, and the source may be in mid-drag; the copy has no
  // grab and so is not active.
  isActive = FALSE;
}
