/*
 * Sends mouse, key and motion events through small orthographic scenes and checks what
 * SoHandleEventAction delivers, picks and grabs. Listener nodes record into Heard structs, and a
 * shared Log shows the order across several nodes. The fixture's single action applies the events
 * of a test one after another, so its grabber, pick root, pick radius and viewport carry over from
 * one send to the next. Picked points are compared with coordinates worked out from pixel numbers.
 * Node lifetimes follow Inventor reference counts: a test unrefs its scene root last, while the
 * Heard objects its callbacks point to are still in scope.
 */
#include <Inventor/SoFullPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoEventCallback.h>
#include <Inventor/nodes/SoPointSet.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/DebugErrorCapture.h"
#include "support/TestEvents.h"
#include "support/TestNodes.h"
#include "support/TestScenes.h"
#include "vexa/io/SceneIoSupport.h"
#include "vexa/pick/PickTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Names in the order their owners ran; several recorders may append to the same log.
typedef std::vector<std::string> Log;


// A node that records its grab set-ups and clean-ups and the events it
// gets, and may react to them.
class GrabbingNode : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(GrabbingNode);

public:
  static void initClass() { SO_NODE_INIT_CLASS(GrabbingNode, SoNode, "Node"); }
  GrabbingNode() { SO_NODE_CONSTRUCTOR(GrabbingNode); }

  // Recording comes before react, since react may release the grab and with it a reference to this
  // node. No member is read after react returns.
  void handleEvent(SoHandleEventAction * action) override
  {
    ++events;
    if (log) log->push_back("grabber");
    // The current path belongs to the traversal under way, so its length and head are copied out
    // here for the test to check after the apply.
    curPathLength = action->getCurPath()->getLength();
    curPathHead = action->getCurPath()->getHead();
    if (react) react(action);
  }
  void grabEventsSetup() override { ++setups; }
  void grabEventsCleanup() override { ++cleanups; }

  // setups and cleanups count the grab hooks separately, so a test can tell a repeated grab from a
  // release followed by a new grab.
  int setups = 0;
  int cleanups = 0;
  int events = 0;
  int curPathLength = 0;
  SoNode * curPathHead = nullptr;
  Log * log = nullptr;
  std::function<void(SoHandleEventAction *)> react;

protected:
  // Protected as for other Inventor nodes: an instance goes away through its reference count, not
  // through delete or as a local variable.
  ~GrabbingNode() override = default;
};
SO_NODE_SOURCE(GrabbingNode)

namespace {

// Square, with 100 pixels across a view 2 units wide, so one pixel covers 0.02 scene units.
const SbViewportRegion VIEWPORT(100, 100);

// Pixel (px, py) of VIEWPORT looks along -z through x = (px + 0.5) / 50 - 1
// (and likewise y) in the orthographic test scene.
float
sceneCoordinate(short pixel)
{
  // The half puts the coordinate at the pixel's centre: pixel 50 gives 50.5 / 50 - 1 = 0.01, and
  // pixel 74 gives 0.49, just inside a cube of half size 0.5 at the origin.
  return (pixel + 0.5f) / 50.0f - 1.0f;
}

// A unit cube (half size 0.5) centred at (x, y, z).
SoSeparator *
cubeAt(float x, float y, float z, const char * name)
{
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 1.0f;
  cube->setName(name);
  SoSeparator * sep = new SoSeparator;
  // The translation must come before the cube to move it, and the separator keeps it from moving
  // the siblings that follow.
  sep->addChild(translation(x, y, z));
  sep->addChild(cube);
  return sep;
}

// The shape a picked path ends at, inside hidden children too.
SoNode *
fullTail(const SoPath * path)
{
  // getTail is not virtual, so the static type picks the version: SoPath's stops at the first node
  // with hidden children, SoFullPath's goes on to the real end.
  return ((const SoFullPath *) path)->getTail();
}

// What the callbacks of one SoEventCallback saw.
struct Heard {
  explicit Heard(Log * into = nullptr, const char * as = "") : log(into), name(as) {}

  Log * log;
  std::string name;
  std::vector<SbVec3f> points;
  std::vector<SoNode *> tails;
  bool handles = false;
  // Optional hook for what a test wants done inside the callback, where the node still has its
  // action and event.
  std::function<void(SoEventCallback *)> then;

  // Adds one entry to points and one to tails per call, hit or miss, so the two stay in step and
  // their size is the number of calls.
  static void record(void * data, SoEventCallback * node)
  {
    Heard * heard = static_cast<Heard *>(data);
    if (heard->log) heard->log->push_back(heard->name);
    const SoPickedPoint * pp = node->getPickedPoint();
    // A miss stores a point far outside the test scenes, paired with a null tail, rather than
    // leaving a gap in the numbering.
    heard->points.push_back(pp ? pp->getPoint() : SbVec3f(-99.0f, -99.0f, -99.0f));
    heard->tails.push_back(pp ? fullTail(pp->getPath()) : nullptr);
    if (heard->handles) node->setHandled();
    // Runs last, so the hook finds this call already recorded and may itself mark the event
    // handled or change the grab.
    if (heard->then) heard->then(node);
  }
};

// The node keeps the bare address of heard, so heard must outlive every event sent to the node.
// The default type is the base SoEvent, which matches events of all kinds.
SoEventCallback *
listener(Heard & heard, SoType type = SoEvent::getClassTypeId())
{
  SoEventCallback * node = new SoEventCallback;
  node->addEventCallback(type, &Heard::record, &heard);
  return node;
}

class HandleEventTest : public ::testing::Test {
protected:
  // Inventor needs a node class registered before an instance is built, so this comes ahead of any
  // test body that creates a GrabbingNode.
  void SetUp() override
  {
    initTestNodes();
    GrabbingNode::initClass();
  }
  // The result is for this event alone: a handled event does not leave the next one handled. State
  // set on the action between calls stays in force.
  SbBool send(SoNode * root, const SoEvent & event)
  {
    action.setEvent(&event);
    action.apply(root);
    return action.isHandled();
  }

  // Googletest builds a new fixture for each test, so no grabber or pick setting reaches the next
  // test.
  SoHandleEventAction action{VIEWPORT};
};

// The listener stands before the cube in the scene and still gets its point: the pick covers the
// whole scene, not just what was traversed so far.
TEST_F(HandleEventTest, APressOnAShapeReachesTheCallbackWithItsPointAndPath)
{
  Heard heard;
  SoSeparator * shape = cubeAt(0.0f, 0.0f, 0.0f, "box");
  SoSeparator * root = orthographicScene({listener(heard), shape});
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 74, 49));
  ASSERT_EQ(heard.points.size(), 1u);
  // Pixel (74, 49) maps to (0.49, -0.01), and z = 0.5 is the cube's front face, the one turned to
  // the camera.
  EXPECT_TRUE(near3(heard.points[0], SbVec3f(sceneCoordinate(74), sceneCoordinate(49), 0.5f)));
  EXPECT_EQ(heard.tails[0], SoNode::getByName("box"));
  const SoPickedPoint * pp = action.getPickedPoint();
  ASSERT_NE(pp, nullptr);
  EXPECT_EQ(pp->getPath()->getHead(), root);
  EXPECT_TRUE(pp->getPath()->containsNode(shape));

  // Beside the shape there is nothing to pick, and the callback still runs.
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 2, 2));
  ASSERT_EQ(heard.tails.size(), 2u);
  EXPECT_EQ(heard.tails[1], nullptr);
  EXPECT_EQ(action.getPickedPoint(), nullptr);
  EXPECT_EQ(action.getPickedPointList().getLength(), 0);
  root->unref();
}

TEST_F(HandleEventTest, CallbacksRunForTheirTypeAndDerivedTypesUntilOneHandles)
{
  Log log;
  Heard any(&log, "any");
  Heard button(&log, "button");
  Heard mouse(&log, "mouse");
  Heard key(&log, "key");
  Heard moved(&log, "moved");
  // One node with five callbacks, registered from the base type down; they run in the order they
  // were added, not by how closely the type fits.
  SoEventCallback * all = new SoEventCallback;
  all->addEventCallback(SoEvent::getClassTypeId(), &Heard::record, &any);
  all->addEventCallback(SoButtonEvent::getClassTypeId(), &Heard::record, &button);
  all->addEventCallback(SoMouseButtonEvent::getClassTypeId(), &Heard::record, &mouse);
  all->addEventCallback(SoKeyboardEvent::getClassTypeId(), &Heard::record, &key);
  all->addEventCallback(SoLocation2Event::getClassTypeId(), &Heard::record, &moved);
  // A second node handles keys: nothing after it sees them.
  Heard keyHandler(&log, "keyHandler");
  keyHandler.handles = true;
  Heard last(&log, "last");
  SoSeparator * root =
      orthographicScene({all, listener(keyHandler, SoKeyboardEvent::getClassTypeId()), listener(last)});

  // send is a closure because the three events have different classes; heard is the exact expected
  // order and handled the expected result of the apply.
  struct Case {
    const char * what;
    std::function<SbBool(void)> send;
    Log heard;
    SbBool handled;
  };
  // Named variables, because the closures below capture the events by reference and run later, in
  // the loop.
  const SoMouseButtonEvent press = mouseEvent(SoMouseButtonEvent::BUTTON2, SoButtonEvent::DOWN, 5, 5);
  const SoKeyboardEvent keyPress = keyEvent(SoKeyboardEvent::V, SoButtonEvent::DOWN);
  const SoLocation2Event motion = locationEvent(5, 5);
  const Case cases[] = {
      {"mouse", [&] { return send(root, press); }, {"any", "button", "mouse", "last"}, FALSE},
      {"key", [&] { return send(root, keyPress); }, {"any", "button", "key", "keyHandler"}, TRUE},
      {"motion", [&] { return send(root, motion); }, {"any", "moved", "last"}, FALSE},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one log, so it has to be emptied before each.
    log.clear();
    EXPECT_EQ(c.send(), c.handled);
    EXPECT_EQ(log, c.heard);
  }

  // A removed callback no longer runs; the others keep their order.
  all->removeEventCallback(SoButtonEvent::getClassTypeId(), &Heard::record, &button);
  log.clear();
  send(root, press);
  EXPECT_EQ(log, (Log{"any", "mouse", "last"}));
  root->unref();
}

TEST_F(HandleEventTest, APathOfInterestLetsOnlyPicksOnItThrough)
{
  Heard heard;
  SoEventCallback * filter = listener(heard);
  SoSeparator * left = cubeAt(-0.5f, 0.0f, 0.0f, "left");
  SoSeparator * right = cubeAt(0.5f, 0.0f, 0.0f, "right");
  SoSeparator * root = orthographicScene({filter, left, right});
  // The path runs root, left: two nodes. The picked path goes on down to the cube, so the filter
  // asks whether the pick passes through this path, not whether the two are equal.
  SoPath * toLeft = new SoPath(root);
  toLeft->ref();
  toLeft->append(left);
  filter->setPath(toLeft);
  // The node keeps a copy: the caller's path may change.
  toLeft->truncate(1);
  // Gives up the test's only reference after cutting the path to one node; the length of 2 below
  // can then come only from the filter's own copy.
  toLeft->unref();
  ASSERT_NE(filter->getPath(), nullptr);
  EXPECT_EQ(filter->getPath()->getLength(), 2);

  // Pixel 25 gives x = -0.49, inside the left cube's -1 to 0; pixel 95 gives 0.91, inside the
  // right cube's 0 to 1; pixel y 98 gives 0.97, above both. Only the first may be heard.
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 25, 50)); // on the left cube
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 95, 50)); // on the right one
  send(root, locationEvent(50, 98));                                                // on neither
  ASSERT_EQ(heard.tails.size(), 1u);
  EXPECT_EQ(heard.tails[0], SoNode::getByName("left"));

  // With no path the filter is off, and even an event over empty space gets through.
  filter->setPath(nullptr);
  send(root, locationEvent(50, 98));
  EXPECT_EQ(heard.tails.size(), 2u);
  root->unref();
}

TEST_F(HandleEventTest, ThePickedPointListIsNearestFirstAndPickedOncePerEvent)
{
  int picks = 0;
  SoCallback * counter = new SoCallback;
  counter->setCallback(
      [](void * data, SoAction * a) {
        // A callback node runs for the other actions that traverse it too, such as the
        // handle-event action itself; only ray picks are counted.
        if (a->isOfType(SoRayPickAction::getClassTypeId())) ++*static_cast<int *>(data);
      },
      &picks);
  Heard first;
  Heard second;
  // The cubes are added out of depth order, so a list in traversal order would fail the checks
  // below.
  SoSeparator * root = orthographicScene({counter, listener(first), cubeAt(0, 0, -2, "middle"),
                                          cubeAt(0, 0, 0, "front"), cubeAt(0, 0, -4, "back"), listener(second)});
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 50, 50));
  // Two listeners asked for a picked point, yet the scene was traversed for picking once: the
  // second got the stored result.
  EXPECT_EQ(picks, 1);
  const SoPickedPointList & list = action.getPickedPointList();
  // Each cube gives two hits, front and back face: centres 0, -2 and -4 with half size 0.5 give
  // 0.5 and -0.5, then -1.5 and -2.5, then -3.5 and -4.5.
  const float depths[] = {0.5f, -0.5f, -1.5f, -2.5f, -3.5f, -4.5f};
  ASSERT_EQ(list.getLength(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(list[i]->getPoint()[2], depths[i], 1e-4f) << i;
  EXPECT_EQ(action.getPickedPoint(), list[0]);
  EXPECT_EQ(fullTail(list[0]->getPath()), SoNode::getByName("front"));
  EXPECT_EQ(fullTail(list[5]->getPath()), SoNode::getByName("back"));
  // Asking for the list and the nearest point after the apply did not pick again either.
  EXPECT_EQ(picks, 1);
  // Both callbacks got the same nearest point.
  EXPECT_EQ(second.points, first.points);

  // Each event picks again.
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::UP, 50, 50));
  EXPECT_EQ(picks, 2);
  root->unref();
}

TEST_F(HandleEventTest, PicksStartAtThePickRootWithinThePickRadius)
{
  Heard heard;
  // A complete scene with a camera of its own, so that picking can start at it. It has its own
  // reference besides the parent's and is unreffed separately at the end.
  SoSeparator * inner = orthographicScene({cubeAt(0, 0, 0, "far")});
  // Outside the pick root a cube stands in front of it.
  SoSeparator * root = orthographicScene({cubeAt(0, 0, 2, "near"), inner, listener(heard)});
  const SoMouseButtonEvent press = mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 50, 50);
  // With no pick root set, the applied root serves, and the nearer cube at z = 2 hides the one at
  // the origin.
  send(root, press);
  // The default lasts as long as an apply.
  EXPECT_EQ(action.getPickRoot(), nullptr);
  // Unlike the default, a pick root set by the caller stays after an apply, hence the reset to
  // null before the next part.
  action.setPickRoot(inner);
  EXPECT_EQ(action.getPickRoot(), inner);
  send(root, press);
  EXPECT_EQ(heard.tails, (std::vector<SoNode *>{SoNode::getByName("near"), SoNode::getByName("far")}));
  ASSERT_NE(action.getPickedPoint(), nullptr);
  EXPECT_EQ(action.getPickedPoint()->getPath()->getHead(), inner);
  action.setPickRoot(nullptr);

  // A point 3 pixels beside the ray: inside the default radius of 5, not
  // inside 2.
  Heard onPoints;
  SoCoordinate3 * coords = new SoCoordinate3;
  // The press is at pixel (50, 50) and the point at pixel (53, 50), that is x = 0.07 against 0.01.
  // Only the radius can make this a hit.
  coords->point.setValue(sceneCoordinate(53), sceneCoordinate(50), 0.0f);
  SoSeparator * points = orthographicScene({coords, new SoPointSet, listener(onPoints)});
  EXPECT_EQ(action.getPickRadius(), 5.0f);
  send(points, press);
  action.setPickRadius(2.0f);
  send(points, press);
  ASSERT_EQ(onPoints.tails.size(), 2u);
  EXPECT_NE(onPoints.tails[0], nullptr);
  EXPECT_EQ(onPoints.tails[1], nullptr);
  points->unref();
  inner->unref();
  root->unref();
}

TEST_F(HandleEventTest, TheViewportGoesIntoTheElementAndPicksUseItsOrigin)
{
  // A window 200 pixels wide with the viewport in its right half, so window and viewport
  // coordinates differ by 100 in x.
  SbViewportRegion right(200, 100);
  right.setViewportPixels(100, 0, 100, 100);
  action.setViewportRegion(right);
  SbViewportRegion seen;
  SoCallback * probe = new SoCallback;
  probe->setCallback(
      [](void * data, SoAction * a) {
        // The pick traverses this node as well; the type test keeps its state from overwriting
        // what the event traversal stored.
        if (a->isOfType(SoHandleEventAction::getClassTypeId()))
          *static_cast<SbViewportRegion *>(data) = SoViewportRegionElement::get(a->getState());
      },
      &seen);
  Heard heard;
  SoSeparator * root = orthographicScene({probe, cubeAt(0, 0, 0, "box"), listener(heard)});
  // The viewport's middle, in window pixels.
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 150, 50));
  EXPECT_EQ(seen, right);
  // Left of the viewport's origin the ray misses the cube.
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 50, 50));
  ASSERT_EQ(heard.points.size(), 2u);
  EXPECT_TRUE(near3(heard.points[0], SbVec3f(0.01f, 0.01f, 0.5f)));
  EXPECT_EQ(heard.tails[1], nullptr);
  root->unref();
}

TEST_F(HandleEventTest, AGrabberGetsEachEventFirstAlone)
{
  Log log;
  Heard scene(&log, "scene");
  GrabbingNode * grabber = new GrabbingNode;
  // The test's own reference keeps the node readable after the action lets go of it; the reference
  // counts below are this one plus the action's.
  grabber->ref();
  grabber->log = &log;
  SoSeparator * root = orthographicScene({listener(scene)});
  action.setGrabber(grabber);
  EXPECT_EQ(action.getGrabber(), grabber);
  EXPECT_EQ(grabber->setups, 1);
  EXPECT_EQ(grabber->getRefCount(), 2);
  // Setting the grabber held changes nothing.
  action.setGrabber(grabber);
  EXPECT_EQ(grabber->setups, 1);
  EXPECT_EQ(grabber->cleanups, 0);

  // The grab lasts across applies; the event then goes on to the scene.
  for (int i = 0; i < 3; ++i) send(root, locationEvent(10, 10));
  EXPECT_EQ(log, (Log{"grabber", "scene", "grabber", "scene", "grabber", "scene"}));
  // While grabbing, the node is called directly instead of through the scene, so the current path
  // holds the grabber alone.
  EXPECT_EQ(grabber->curPathLength, 1);
  EXPECT_EQ(grabber->curPathHead, grabber);

  // A grabber that handles the event keeps it from the scene.
  grabber->react = [](SoHandleEventAction * a) { a->setHandled(); };
  log.clear();
  EXPECT_TRUE(send(root, locationEvent(10, 10)));
  EXPECT_EQ(log, (Log{"grabber"}));

  action.releaseGrabber();
  EXPECT_EQ(action.getGrabber(), nullptr);
  EXPECT_EQ(grabber->cleanups, 1);
  EXPECT_EQ(grabber->getRefCount(), 1);
  log.clear();
  send(root, locationEvent(10, 10));
  EXPECT_EQ(log, (Log{"scene"}));
  // Releasing with no grabber set does nothing: the clean-up count stays at 1.
  action.releaseGrabber();
  EXPECT_EQ(grabber->cleanups, 1);
  EXPECT_EQ(grabber->setups, 1);

  // A new grabber first releases the old one.
  GrabbingNode * other = new GrabbingNode;
  other->ref();
  // Second grab by the same node. The next call replaces it, which brings its clean-ups from 1 to
  // 2 without an explicit release.
  action.setGrabber(grabber);
  action.setGrabber(other);
  EXPECT_EQ(grabber->cleanups, 2);
  EXPECT_EQ(other->setups, 1);
  action.releaseGrabber();
  other->unref();
  grabber->unref();
  root->unref();
}

TEST_F(HandleEventTest, AGrabberMayReleaseItselfWhileHoldingTheLastReference)
{
  // Deliberately not reffed here: setGrabber takes the only reference and the release inside react
  // gives it up, so this pointer must not be used after the send.
  GrabbingNode * grabber = new GrabbingNode;
  grabber->react = [](SoHandleEventAction * a) { a->releaseGrabber(); };
  // The action holds the only reference.
  action.setGrabber(grabber);
  SoSeparator * root = orthographicScene({});
  send(root, locationEvent(1, 1));
  EXPECT_EQ(action.getGrabber(), nullptr);
  // Sanitizers report a grabber used after its release.
  root->unref();
}

TEST_F(HandleEventTest, AnEventCallbackGrabsFromThePressUntilItReleases)
{
  // A node left of the dragging one handles every motion: only a grab lets
  // the dragging one see them.
  Heard blocker;
  blocker.handles = true;
  Heard drag;
  SoEventCallback * dragNode = listener(drag);
  // Neither the press nor the release is marked handled, only motion is. The release therefore
  // goes on to the scene once the grab has ended, and this node hears it twice.
  drag.then = [](SoEventCallback * node) {
    const SoEvent * event = node->getEvent();
    if (SO_MOUSE_PRESS_EVENT(event, BUTTON1)) node->grabEvents();
    if (SO_MOUSE_RELEASE_EVENT(event, BUTTON1)) node->releaseEvents();
    if (event->isOfType(SoLocation2Event::getClassTypeId())) node->setHandled();
  };
  SoSeparator * root =
      orthographicScene({listener(blocker, SoLocation2Event::getClassTypeId()), dragNode, cubeAt(0, 0, 0, "box")});

  // Before the grab the blocker, earlier in the scene, handles the motion, so the drag node sees
  // nothing.
  send(root, locationEvent(50, 50));
  EXPECT_EQ(drag.points.size(), 0u);
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 50, 50));
  EXPECT_EQ(action.getGrabber(), dragNode);
  // The grabber now comes first and handles both motions, so the blocker's count stays at 1.
  EXPECT_TRUE(send(root, locationEvent(60, 50)));
  EXPECT_TRUE(send(root, locationEvent(70, 50)));
  EXPECT_EQ(blocker.points.size(), 1u);
  // Grabbed, it picks as in the scene: the pick root is the scene's.
  ASSERT_EQ(drag.points.size(), 3u);
  // Pixel 70 gives x = 0.41, still on the cube's front face at z = 0.5, although the current path
  // holds only the drag node.
  EXPECT_TRUE(near3(drag.points[2], SbVec3f(sceneCoordinate(70), sceneCoordinate(50), 0.5f)));
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::UP, 70, 50));
  EXPECT_EQ(action.getGrabber(), nullptr);
  send(root, locationEvent(60, 50));
  EXPECT_EQ(blocker.points.size(), 2u);
  // Press, two motions and the release (seen first as grabber, then in the scene).
  EXPECT_EQ(drag.points.size(), 5u);

  // Outside a callback there is no action to grab from.
  DebugErrorCapture errors;
  // The node's action and event are set only while its callbacks run, so the call has nothing to
  // grab with and posts one error.
  dragNode->grabEvents();
  EXPECT_EQ(errors.count(), 1);
  EXPECT_EQ(dragNode->getAction(), nullptr);
  EXPECT_EQ(dragNode->getEvent(), nullptr);
  root->unref();
}

TEST_F(HandleEventTest, EventsReachHiddenChildrenWithTheWholePath)
{
  Heard heard;
  SoPath * seenPath = nullptr;
  heard.then = [&seenPath](SoEventCallback * node) {
    // The action's path changes as traversal goes on, so a copy is needed. It starts without a
    // reference, and the ref keeps it until the unref at the end.
    seenPath = node->getAction()->getCurPath()->copy();
    seenPath->ref();
  };
  PartHolder * holder = new PartHolder;
  SoSeparator * part = cubeAt(0, 0, 0, "part");
  // At index 0 the listener comes before the part's translation and cube, but inside the hidden
  // part, so its path runs through the holder's hidden children.
  part->insertChild(listener(heard), 0);
  holder->parts->append(part);
  SoSeparator * root = orthographicScene({holder});
  send(root, mouseEvent(SoMouseButtonEvent::BUTTON1, SoButtonEvent::DOWN, 50, 50));
  ASSERT_NE(seenPath, nullptr);
  // root, holder, part, the callback node: the holder ends the public path.
  EXPECT_EQ(seenPath->getFullLength(), 4);
  // The path as a plain SoPath ends at the holder, while the full length still counts the two
  // nodes below it.
  EXPECT_EQ(seenPath->getTail(), holder);
  ASSERT_EQ(heard.tails.size(), 1u);
  EXPECT_EQ(heard.tails[0], SoNode::getByName("part"));
  const SoPath * picked = action.getPickedPoint()->getPath();
  EXPECT_EQ(picked->getTail(), holder);
  // The hidden part is found in the picked path even though its public tail is the holder.
  EXPECT_TRUE(picked->containsNode(part));
  seenPath->unref();
  root->unref();
}

TEST_F(HandleEventTest, SwitchesCamerasAndTransformsTakePartInTheTraversal)
{
  Heard shown;
  Heard hidden;
  SoSwitch * choice = new SoSwitch;
  choice->addChild(listener(hidden));
  choice->addChild(listener(shown));
  // Children count from 0, so this selects the second one, whose listener is the only one that may
  // run.
  choice->whichChild = 1;
  // Holds what the probe reads from the state; after the apply those element values can no longer
  // be asked for.
  struct Seen {
    SbViewVolume volume;
    SbMatrix model;
  } seen;
  SoCallback * probe = new SoCallback;
  probe->setCallback(
      [](void * data, SoAction * a) {
        // Other actions that reach the probe are ignored.
        if (!a->isOfType(SoHandleEventAction::getClassTypeId())) return;
        static_cast<Seen *>(data)->volume = SoViewVolumeElement::get(a->getState());
        static_cast<Seen *>(data)->model = SoModelMatrixElement::get(a->getState());
      },
      &seen);
  // Order matters: the probe comes after the translation and so finds it in the model matrix.
  SoSeparator * root = orthographicScene({choice, translation(1, 2, 3), probe});
  send(root, locationEvent(1, 1));
  EXPECT_EQ(shown.points.size(), 1u);
  EXPECT_EQ(hidden.points.size(), 0u);
  // The camera's view volume: 2 high, looking down -z from z = 5.
  EXPECT_NEAR(seen.volume.getHeight(), 2.0f, 1e-5f);
  EXPECT_TRUE(near3(seen.volume.getProjectionPoint(), SbVec3f(0, 0, 5)));
  // Inventor multiplies row vectors from the left, so the translation stands in the matrix's
  // fourth row.
  EXPECT_TRUE(near3(SbVec3f(seen.model[3][0], seen.model[3][1], seen.model[3][2]), SbVec3f(1, 2, 3)));
  root->unref();
}

TEST(EventCallbackFile, ReadsAndWritesUnderItsTypeName)
{
  // Both spellings have to be read as the same class; the written text must contain the name
  // without the prefix, followed by its brace.
  for (const char * name : {"EventCallback", "SoEventCallback"}) {
    SoNode * node = readOneNode(std::string("#Inventor V2.1 ascii\n") + name + " { }\n");
    ASSERT_NE(node, nullptr) << name;
    node->ref();
    EXPECT_EQ(node->getTypeId(), SoEventCallback::getClassTypeId());
    EXPECT_NE(writeScene(node).find("EventCallback {"), std::string::npos);
    node->unref();
  }
}

} // namespace
