/*
 * Runs an event through a scene, offering it first to a grabber if one is held, and picks under
 * the event's position on demand. beginTraversal ties this together: it clears the handled flag
 * and the old pick, notes the root, lets the grabber try, and traverses the scene if the event is
 * still unhandled. The pick is cached behind pickValid, and whatever changes its outcome calls
 * dropPick. The action holds references to the grabber and the pick root, but not to the event.
 */
#include <Inventor/actions/SoHandleEventAction.h>

#include <Inventor/SoPickedPointList.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoUnitsElement.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/elements/SoPickStyleElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/events/SoEvent.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoNode.h>

SO_ACTION_SOURCE(SoHandleEventAction)

void
SoHandleEventAction::initClass()
{
  SO_ACTION_INTERNAL_INIT_CLASS(SoHandleEventAction, SoAction);
  SO_ACTION_ADD_METHOD(SoNode, SoNode::handleEventS);
  SO_ENABLE(SoHandleEventAction, SoUnitsElement);
  SO_ENABLE(SoHandleEventAction, SoViewportRegionElement);
  SO_ENABLE(SoHandleEventAction, SoViewVolumeElement);
  SO_ENABLE(SoHandleEventAction, SoModelMatrixElement);
  SO_ENABLE(SoHandleEventAction, SoViewingMatrixElement);
  SO_ENABLE(SoHandleEventAction, SoProjectionMatrixElement);
  SO_ENABLE(SoHandleEventAction, SoSwitchElement);
  SO_ENABLE(SoHandleEventAction, SoOverrideElement);
  SO_ENABLE(SoHandleEventAction, SoPickStyleElement);
}

SoHandleEventAction::SoHandleEventAction(const SbViewportRegion & region)
    : viewportRegion(region), pickAction(new SoRayPickAction(region))
{
  SO_ACTION_CONSTRUCTOR(SoHandleEventAction);
  // All hits are collected, since one pick serves both getPickedPointList and getPickedPoint,
  // which takes the first of the sorted list.
  pickAction->setPickAll(TRUE);
}

SoHandleEventAction::~SoHandleEventAction()
{
  // Comes first, so that the grabber's clean-up still finds the pick root and the pick action
  // alive.
  releaseGrabber();
  if (pickRoot) pickRoot->unref();
  delete pickAction;
}

void
SoHandleEventAction::setViewportRegion(const SbViewportRegion & newRegion)
{
  viewportRegion = newRegion;
  dropPick();
}

void
SoHandleEventAction::setEvent(const SoEvent * ev)
{
  event = ev;
  dropPick();
}

void
SoHandleEventAction::setHandled()
{
  handled = TRUE;
  setTerminated(TRUE);
}

// -- grabbing --------------------------------------------------------------

void
SoHandleEventAction::setGrabber(SoNode * node)
{
  // Without this return, setting the same node again would run its clean-up and set-up in the
  // middle of a grab.
  if (node == grabber) return;
  // The new grabber is held first: releasing the old one may let go of the
  // last other reference to it.
  if (node) node->ref();
  releaseGrabber();
  grabber = node;
  if (grabber) grabber->grabEventsSetup();
}

void
SoHandleEventAction::releaseGrabber()
{
  SoNode * old = grabber;
  if (!old) return;
  // Cleared first, so that a clean-up that sets or releases a grabber
  // itself finds none held.
  grabber = nullptr;
  old->grabEventsCleanup();
  old->unref();
}

void
SoHandleEventAction::giveToGrabber()
{
  SoNode * node = grabber;
  // It may release the grab, and with it its last reference, meanwhile.
  node->ref();
  SoState * state = getState();
  // The push and pop keep what the grabber changes in the state away from the scene traversal that
  // may follow.
  state->push();
  switchToNodeTraversal(node);
  state->pop();
  node->unref();
}

// -- picking ---------------------------------------------------------------

void
SoHandleEventAction::setPickRoot(SoNode * node)
{
  // Referenced before the old root is let go, so that passing the node already held cannot destroy
  // it.
  if (node) node->ref();
  if (pickRoot) pickRoot->unref();
  pickRoot = node;
  dropPick();
}

SoNode *
SoHandleEventAction::getPickRoot() const
{
  return pickRoot ? pickRoot : appliedRoot;
}

void
SoHandleEventAction::setPickRadius(const float radiusInPixels)
{
  if (radiusInPixels < 0.0f) {
    SoDebugError::postWarning("SoHandleEventAction::setPickRadius", "negative radius %g; the radius stays %g",
                              radiusInPixels, pickRadius);
    return;
  }
  pickRadius = radiusInPixels;
  dropPick();
}

void
SoHandleEventAction::dropPick()
{
  pickValid = FALSE;
}

void
SoHandleEventAction::pick()
{
  if (pickValid) return;
  // Set even if there turns out to be nothing to pick with, so that a fruitless attempt is not
  // repeated for the same event.
  pickValid = TRUE;
  SoNode * root = getPickRoot();
  hasPick = event && root;
  if (!hasPick) return;
  pickAction->setViewportRegion(viewportRegion);
  pickAction->setPoint(event->getPosition());
  pickAction->setRadius(pickRadius);
  pickAction->apply(root);
}

const SoPickedPoint *
SoHandleEventAction::getPickedPoint()
{
  const SoPickedPointList & points = getPickedPointList();
  return points.getLength() > 0 ? points[0] : nullptr;
}

const SoPickedPointList &
SoHandleEventAction::getPickedPointList()
{
  pick();
  // The pick action still holds the points of its last pick when no new one could be made; the
  // empty list keeps those from being returned.
  return hasPick ? pickAction->getPickedPointList() : noPoints;
}

// -- traversal -------------------------------------------------------------

void
SoHandleEventAction::beginTraversal(SoNode * node)
{
  handled = FALSE;
  // Needed even if setEvent was not called again: the scene, or the event behind the same pointer,
  // may have changed since the last apply.
  dropPick();
  appliedRoot = node;
  SoViewportRegionElement::set(getState(), viewportRegion);
  if (grabber) giveToGrabber();
  if (!handled) inherited::beginTraversal(node);
  // A pick made during the traversal stays readable afterwards. A first request made later finds a
  // root just when setPickRoot has given one.
  appliedRoot = nullptr;
}
