#ifndef VEXA_SOHANDLEEVENTACTION_H
#define VEXA_SOHANDLEEVENTACTION_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPickedPointList.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoSubAction.h>

class SoEvent;
class SoPickedPoint;
class SoRayPickAction;

// Hands an event to the nodes of a scene graph until one handles it.
//
// A node that wants every event for a while (a dragger during a drag)
// becomes the grabber: each apply then hands the event to the grabber
// first, on a state holding only the action's viewport, with a current path
// that holds the grabber alone. Unless the grabber handles it, the event
// then goes through the scene as usual. The grab lasts across applies of
// the same action until it is released.
//
// What lies under the event's position is picked once per event, when a
// node first asks: a pick of everything within the pick radius, from the
// pick root, nearest first.
class VEXA_DLL_API SoHandleEventAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(SoHandleEventAction);

public:
  static void initClass();
  explicit SoHandleEventAction(const SbViewportRegion & viewportRegion);
  ~SoHandleEventAction() override;

  // Goes into the viewport element at each apply, and is where picks start.
  void setViewportRegion(const SbViewportRegion & newRegion);
  const SbViewportRegion & getViewportRegion() const { return viewportRegion; }

  // The event is the caller's and must live through the applies.
  void setEvent(const SoEvent * ev);
  const SoEvent * getEvent() const { return event; }

  // A node that handled the event says so; the traversal then ends. Each
  // apply starts unhandled.
  void setHandled();
  SbBool isHandled() const { return handled; }

  // Releases the grabber held (its grabEventsCleanup), then references node
  // and calls its grabEventsSetup. Setting the grabber held changes
  // nothing. Both may be called from the grabber's own handleEvent.
  void setGrabber(SoNode * node);
  // Calls the grabber's grabEventsCleanup and lets it go.
  void releaseGrabber();
  SoNode * getGrabber() const { return grabber; }

  // Where picks start; by default the node (or the head of the path) the
  // action is applied to. NULL returns to the default.
  void setPickRoot(SoNode * node);
  SoNode * getPickRoot() const;
  // In pixels; 5 by default.
  void setPickRadius(const float radiusInPixels);
  float getPickRadius() const { return pickRadius; }
  // The nearest point under the event's position, or NULL.
  const SoPickedPoint * getPickedPoint();
  // Every point under it, nearest first.
  const SoPickedPointList & getPickedPointList();

protected:
  // Sets the viewport element, hands the event to the grabber, then
  // traverses the scene unless the event was handled.
  void beginTraversal(SoNode * node) override;

private:
  void dropPick();
  void pick();
  void giveToGrabber();

  SbViewportRegion viewportRegion;
  const SoEvent * event = nullptr;
  SbBool handled = FALSE;
  SoNode * grabber = nullptr;
  SoNode * pickRoot = nullptr;
  // The head of the traversal running now: the default pick root.
  SoNode * appliedRoot = nullptr;
  float pickRadius = 5.0f;
  SoRayPickAction * pickAction;
  SbBool pickValid = FALSE;
  // FALSE when there was no event or no root to pick with.
  SbBool hasPick = FALSE;
  const SoPickedPointList noPoints;
};

#endif
