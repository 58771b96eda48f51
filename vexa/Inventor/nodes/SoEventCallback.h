#ifndef VEXA_SOEVENTCALLBACK_H
#define VEXA_SOEVENTCALLBACK_H

#include <Inventor/SoType.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSubNode.h>

#include <vector>

class SoEvent;
class SoEventCallback;
class SoPath;
class SoPickedPoint;

typedef void SoEventCallbackCB(void * userData, SoEventCallback * node);

// Runs callbacks for the events that reach it in an event traversal: each
// callback is registered for an event type and runs for events of that type
// or a derived one, in the order of registration. With a path of interest
// set, callbacks run only when the picked point's path contains that path.
// Inside a callback the node answers for the action: the event, the picked
// point, handling, and grabbing the events that follow.
class VEXA_DLL_API SoEventCallback : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoEventCallback);

public:
  static void initClass();
  SoEventCallback();

  // The node keeps a copy of path; NULL clears it.
  void setPath(SoPath * path);
  const SoPath * getPath() const { return pathOfInterest; }

  void addEventCallback(SoType eventType, SoEventCallbackCB * f, void * userData = nullptr);
  // Removes the first registration of the three.
  void removeEventCallback(SoType eventType, SoEventCallbackCB * f, void * userData = nullptr);

  // The action and what it holds, while a callback runs; NULL otherwise.
  SoHandleEventAction * getAction() const { return eventAction; }
  const SoEvent * getEvent() const;
  const SoPickedPoint * getPickedPoint() const;
  void setHandled();
  SbBool isHandled() const;

  // Makes the node the action's grabber (from inside a callback), so that
  // it gets the events first until releaseEvents.
  void grabEvents();
  // Ends the node's grab, inside a callback or later.
  void releaseEvents();

  void handleEvent(SoHandleEventAction * action) override;
  // Forgets the action that held the grab.
  void grabEventsCleanup() override;

protected:
  ~SoEventCallback() override;

private:
  struct Callback {
    SoType eventType;
    SoEventCallbackCB * function;
    void * userData;
  };

  SbBool isPathOfInterestPicked();

  std::vector<Callback> callbacks;
  SoPath * pathOfInterest = nullptr;
  SoHandleEventAction * eventAction = nullptr;
  // The action whose grabber the node is, so that releaseEvents works
  // outside a callback too.
  SoHandleEventAction * grabbingAction = nullptr;
};

#endif
