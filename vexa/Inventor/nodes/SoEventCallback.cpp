/*
 * Passes events from an event traversal to the functions registered for their type. handleEvent
 * stores the action in eventAction while the callbacks run, and the accessors, setHandled and
 * grabEvents work through that pointer; outside a callback they return NULL or FALSE, do nothing
 * or post an error. A grab can outlast the callback, so its action is kept apart in grabbingAction
 * until grabEventsCleanup clears it.
 */
#include <Inventor/nodes/SoEventCallback.h>

#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/events/SoEvent.h>

SO_NODE_SOURCE(SoEventCallback)

void
SoEventCallback::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoEventCallback, SoNode, "Node");
}

SoEventCallback::SoEventCallback()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoEventCallback);
}

SoEventCallback::~SoEventCallback()
{
  // An action still holding the node as its grabber holds a reference, so
  // no grab can outlive the node.
  if (pathOfInterest) pathOfInterest->unref();
}

void
SoEventCallback::setPath(SoPath * path)
{
  // The new copy is made and referenced before the old one is released, so path may be the stored
  // path itself.
  SoPath * copied = path ? path->copy() : nullptr;
  if (copied) copied->ref();
  if (pathOfInterest) pathOfInterest->unref();
  pathOfInterest = copied;
}

void
SoEventCallback::addEventCallback(SoType eventType, SoEventCallbackCB * f, void * userData)
{
  if (eventType.isBad() || !eventType.isDerivedFrom(SoEvent::getClassTypeId())) {
    SoDebugError::post("SoEventCallback::addEventCallback", "'%s' is no event type; the callback is not added",
                       eventType.getName().getString());
    return;
  }
  // Equal registrations are not merged: the same three values added twice run twice and need two
  // removals.
  callbacks.push_back(Callback{eventType, f, userData});
}

void
SoEventCallback::removeEventCallback(SoType eventType, SoEventCallbackCB * f, void * userData)
{
  for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
    // The type must be equal, not just related: a callback added for SoEvent stays when a derived
    // type is given here.
    if (it->eventType != eventType || it->function != f || it->userData != userData) continue;
    callbacks.erase(it);
    return;
  }
}

const SoEvent *
SoEventCallback::getEvent() const
{
  return eventAction ? eventAction->getEvent() : nullptr;
}

const SoPickedPoint *
SoEventCallback::getPickedPoint() const
{
  return eventAction ? eventAction->getPickedPoint() : nullptr;
}

void
SoEventCallback::setHandled()
{
  if (eventAction) eventAction->setHandled();
}

SbBool
SoEventCallback::isHandled() const
{
  return eventAction ? eventAction->isHandled() : FALSE;
}

void
SoEventCallback::grabEvents()
{
  if (!eventAction) {
    SoDebugError::post("SoEventCallback::grabEvents", "only a callback of the node can grab the events");
    return;
  }
  eventAction->setGrabber(this);
  // Recorded only when the action now names this node as its grabber, so a grab that was not taken
  // leaves nothing to release.
  if (eventAction->getGrabber() == this) grabbingAction = eventAction;
}

void
SoEventCallback::releaseEvents()
{
  // The action is told through the grabber it holds: only a grab of this
  // node is released.
  if (grabbingAction && grabbingAction->getGrabber() == this) grabbingAction->releaseGrabber();
}

void
SoEventCallback::grabEventsCleanup()
{
  grabbingAction = nullptr;
}

SbBool
SoEventCallback::isPathOfInterestPicked()
{
  if (!pathOfInterest) return TRUE;
  // Uses eventAction untested, so this may run only after handleEvent has set it. With a path set,
  // an event that picks nothing runs no callbacks.
  const SoPickedPoint * pp = eventAction->getPickedPoint();
  return pp && pp->getPath()->containsPath(pathOfInterest);
}

void
SoEventCallback::handleEvent(SoHandleEventAction * action)
{
  const SoEvent * event = action->getEvent();
  if (!event || callbacks.empty()) return;
  // A grab set on the action directly is released through the node too.
  if (action->getGrabber() == this) grabbingAction = action;
  // A callback may start another traversal that reaches this node. Putting the outer action back,
  // rather than NULL, keeps the accessors working for the outer callbacks still to run.
  SoHandleEventAction * outer = eventAction;
  eventAction = action;
  if (isPathOfInterestPicked()) {
    // Callbacks may add and remove callbacks: those registered now run.
    const std::vector<Callback> current = callbacks;
    for (const Callback & cb : current) {
      if (event->isOfType(cb.eventType)) cb.function(cb.userData, this);
    }
  }
  eventAction = outer;
}
