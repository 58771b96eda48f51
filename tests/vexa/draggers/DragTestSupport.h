#ifndef LORVEX_TESTS_DRAGTESTSUPPORT_H
#define LORVEX_TESTS_DRAGTESTSUPPORT_H

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/draggers/SoDragger.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>

#include "support/TestEvents.h"
#include "support/TestScenes.h"

#include <string>
#include <vector>

// In a 100 × 100 viewport on orthographicScene, pixel p looks down -z
// through (p + 0.5) / 50 - 1.
inline float
sceneCoordinate(short pixel)
{
  return (pixel + 0.5f) / 50.0f - 1.0f;
}

// The child a dragger's n-th switch part (in catalog order) shows; the
// switches are private parts, found by searching all.
inline int
switchShowing(SoNode * dragger, int n)
{
  SoSearchAction search;
  search.setType(SoSwitch::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.setSearchingAll(TRUE);
  search.apply(dragger);
  const SoPathList & found = search.getPaths();
  if (n >= found.getLength()) return -2;
  return static_cast<SoSwitch *>(static_cast<SoFullPath *>(found[n])->getTail())->whichChild.getValue();
}

// One event action reused for a whole drag, as a host keeps one.
class Dragging {
public:
  explicit Dragging(SoNode * sceneRoot) : root(sceneRoot), action(SbViewportRegion(100, 100)) {}

  SbBool send(const SoEvent & event)
  {
    action.setEvent(&event);
    action.apply(root);
    return action.isHandled();
  }
  SbBool press(short x, short y)
  {
    return send(mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, x, y));
  }
  SbBool moveTo(short x, short y) { return send(locationEvent(x, y)); }
  SbBool release(short x, short y)
  {
    return send(mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::UP, x, y));
  }

  SoNode * root;
  SoHandleEventAction action;
};

// Records the dragger callbacks users add, with "isActive" at each.
struct CallbackLog {
  std::vector<std::string> calls;

  void watch(SoDragger * dragger)
  {
    dragger->addStartCallback(&CallbackLog::start, this);
    dragger->addMotionCallback(&CallbackLog::motion, this);
    dragger->addFinishCallback(&CallbackLog::finish, this);
    dragger->addValueChangedCallback(&CallbackLog::value, this);
  }
  void note(const char * what, SoDragger * dragger)
  {
    calls.push_back(std::string(what) + (dragger->isActive.getValue() ? "+" : "-"));
  }
  static void start(void * data, SoDragger * d) { static_cast<CallbackLog *>(data)->note("start", d); }
  static void motion(void * data, SoDragger * d) { static_cast<CallbackLog *>(data)->note("motion", d); }
  static void finish(void * data, SoDragger * d) { static_cast<CallbackLog *>(data)->note("finish", d); }
  static void value(void * data, SoDragger * d) { static_cast<CallbackLog *>(data)->note("value", d); }
};

#endif
