/*
 * Tests the camera control kit by its parts, its clipping planes, its event order, its tie to an
 * event handler, fitting the view and being written and read. The clipping update does not run
 * when a camera or scene changes but from a delay sensor, so tests change something, call
 * drainDelayQueue() and then look at the planes. sceneSpanning() and fitAround() set up a scene at
 * known distances from a camera at the origin. Time-driven behaviour goes through TestClock and
 * the timer queue, so nothing waits for real time.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/eventhandlers/LxEventHandler.h>
#include <lorvex/nodekits/LxCameraControlKit.h>
#include <lorvex/nodes/LxHeadlight.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/SoDB.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/events/SoKeyboardEvent.h>
#include <Inventor/nodekits/SoNodekitCatalog.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoEventCallback.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/DebugErrorCapture.h"
#include "support/TestClock.h"
#include "vexa/io/SceneIoSupport.h"
#include "CameraKitTest.h"
#include "RecordingHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {


// A shape-less stand-in that spans z from -near to -far in front of a camera
// at the origin looking down -z.
SoSeparator *
sceneSpanning(float nearZ, float farZ)
{
  // Distances ahead of the camera become negative z: 1 and 100 give a box from z = -100 to -1.
  // Negative distances lie behind it: -100 and -1 give z = 1 to 100. nearZ must be the smaller
  // number, or the box's bounds would be swapped.
  SoSeparator * scene = new SoSeparator;
  CullBox * box = new CullBox;
  box->box.setBounds(SbVec3f(-1.0f, -1.0f, -farZ), SbVec3f(1.0f, 1.0f, -nearZ));
  scene->addChild(box);
  return scene;
}

// Runs the delay sensors until none is pending, since one that fires may schedule another. The
// limit of ten rounds stops sensors that keep scheduling themselves from hanging the test.
void
drainDelayQueue()
{
  for (int i = 0; i < 10 && SoDB::getSensorManager()->isDelaySensorPending(); ++i)
    SoDB::getSensorManager()->processDelayQueue(FALSE);
}

class CameraControlKitTest : public CameraKitTest {
protected:
  void SetUp() override
  {
    CameraKitTest::SetUp();
    RecordingHandler::initClass();
    // Runs the updates scheduled by building the kit, so that they do not fall into the test body.
    drainDelayQueue();
  }

  // TRUE creates the part if it is missing, so this does not return null for the kit's default
  // camera.
  SoCamera * camera() { return static_cast<SoCamera *>(kit->getPart("camera", TRUE)); }

  // A camera at the origin looking down -z, and a scene from near to far
  // ahead of it; the clipping update has run.
  void fitAround(SoCamera * cam, float nearZ, float farZ)
  {
    cam->position.setValue(0.0f, 0.0f, 0.0f);
    // 7 and 8 are none of the results the tests expect, so planes that were never updated are
    // noticed.
    cam->nearDistance = 7.0f;
    cam->farDistance = 8.0f;
    kit->setPart("camera", cam);
    kit->setPart("scene", sceneSpanning(nearZ, farZ));
    drainDelayQueue();
  }

};

TEST_F(CameraControlKitTest, CatalogHoldsCameraHeadlightAndSceneInThatOrder)
{
  const SoNodekitCatalog * catalog = kit->getNodekitCatalog();
  struct Part {
    const char * name;
    const char * type;
    const char * defaultType;
    SbBool nullByDefault;
    const char * parent;
    const char * rightSibling;
    SbBool isPublic;
  };
  // Type names stand without the "So" prefix, which the lookup accepts. The right siblings fix the
  // order of traversal: the camera and headlight must come before the scene to affect it.
  const Part parts[] = {
      {"topSeparator", "Separator", "Separator", FALSE, "this", "", FALSE},
      {"camera", "Camera", "PerspectiveCamera", FALSE, "topSeparator", "headlightNode", TRUE},
      {"headlightNode", "LxHeadlight", "LxHeadlight", FALSE, "topSeparator", "scene", TRUE},
      {"scene", "Separator", "Separator", TRUE, "topSeparator", "", TRUE},
  };
  for (const Part & p : parts) {
    const int n = catalog->getPartNumber(p.name);
    ASSERT_GE(n, 0) << p.name;
    EXPECT_EQ(catalog->getType(n), SoType::fromName(p.type)) << p.name;
    EXPECT_EQ(catalog->getDefaultType(n), SoType::fromName(p.defaultType)) << p.name;
    EXPECT_EQ(catalog->isNullByDefault(n), p.nullByDefault) << p.name;
    EXPECT_EQ(catalog->getParentName(n), SbName(p.parent)) << p.name;
    EXPECT_EQ(catalog->getRightSiblingName(n), SbName(p.rightSibling)) << p.name;
    EXPECT_EQ(catalog->isPublic(n), p.isPublic) << p.name;
    EXPECT_FALSE(catalog->isList(n)) << p.name;
  }
  // The scene part is null by default, so a new kit has two children here and not three.
  SoSeparator * top = static_cast<SoSeparator *>(kit->topSeparator.getValue());
  ASSERT_EQ(top->getNumChildren(), 2);
  EXPECT_TRUE(top->getChild(0)->isOfType(SoPerspectiveCamera::getClassTypeId()));
  EXPECT_TRUE(top->getChild(1)->isOfType(LxHeadlight::getClassTypeId()));

  // The headlight follows the kit's field.
  kit->headlight = FALSE;
  EXPECT_FALSE(static_cast<LxHeadlight *>(top->getChild(1))->on.getValue());
}

// Perspective near limits: far / 2^power with power the depth bits times
// (1 - value), truncated; a limit not below far becomes far / 5000.
TEST_F(CameraControlKitTest, ClippingPlanesFitTheSceneAboveTheNearLimit)
{
  // expectedNear and expectedFar are the planes after widening. Far is the box's far distance
  // times 1.001, as 100 gives 100.1; near is multiplied by 0.999.
  struct Case {
    const char * name;
    bool orthographic;
    int strategy;
    float value;
    bool rendered;
    float nearZ, farZ;
    float expectedNear, expectedFar;
  };
  // With 24 depth bits and a value of 0.6 the power is 24 · 0.4 = 9.6, cut to 9, so near cannot go
  // below 100/512, about 0.195. Before a render the expected 4096 is 2^12, which fits 32 bits:
  // 12.8 cut to 12. A value of 1 gives power 0 and a limit of 100, which is not below far, so
  // 100/5000 = 0.02 is used. An orthographic camera has no such limit and keeps a negative near
  // plane.
  const Case cases[] = {
      {"24 bits", false, LxCameraControlKit::VARIABLE_NEAR_PLANE, 0.6f, true, 1.0f, 100.0f, 0.999f, 100.1f},
      {"camera inside, 24 bits", false, LxCameraControlKit::VARIABLE_NEAR_PLANE, 0.6f, true, -5.0f, 100.0f,
       100.0f / 512.0f * 0.999f, 100.1f},
      {"camera inside, before a render", false, LxCameraControlKit::VARIABLE_NEAR_PLANE, 0.6f, false, -5.0f, 100.0f,
       100.0f / 4096.0f * 0.999f, 100.1f},
      {"value 1", false, LxCameraControlKit::VARIABLE_NEAR_PLANE, 1.0f, false, -5.0f, 100.0f, 0.02f * 0.999f,
       100.1f},
      {"constant", false, LxCameraControlKit::CONSTANT_NEAR_PLANE, 2.5f, false, -5.0f, 100.0f, 2.5f * 0.999f, 100.1f},
      {"constant beyond far", false, LxCameraControlKit::CONSTANT_NEAR_PLANE, 200.0f, false, -5.0f, 100.0f,
       0.02f * 0.999f, 100.1f},
      {"orthographic", true, LxCameraControlKit::VARIABLE_NEAR_PLANE, 0.6f, false, -5.0f, 100.0f, -5.0f * 0.999f,
       100.1f},
  };
  for (const Case & c : cases) {
    // A new kit for each case, because one that has rendered calculates with the context's depth
    // bits and would spoil the cases meant to run before a render. The fixture releases the last
    // one.
    kit->unref();
    kit = new LxCameraControlKit;
    kit->ref();
    kit->autoClippingStrategy = c.strategy;
    kit->autoClippingValue = c.value;
    if (c.rendered) {
      GLint bits = 0;
      glGetIntegerv(GL_DEPTH_BITS, &bits);
      // The expected 512 holds for 24 bits only, so another context must stop the test here.
      ASSERT_EQ(bits, 24);
      render(kit);
    }
    SoCamera * cam = c.orthographic ? static_cast<SoCamera *>(new SoOrthographicCamera) : new SoPerspectiveCamera;
    fitAround(cam, c.nearZ, c.farZ);
    EXPECT_NEAR(cam->nearDistance.getValue(), c.expectedNear, 1e-5f) << c.name;
    EXPECT_NEAR(cam->farDistance.getValue(), c.expectedFar, 1e-4f) << c.name;
  }
}

TEST_F(CameraControlKitTest, ClippingWaitsForABurstAndSkipsEmptyOrHiddenScenes)
{
  SoCamera * cam = camera();
  fitAround(cam, 1.0f, 100.0f);
  // Shows that the update works at all before its timing is checked.
  ASSERT_NEAR(cam->farDistance.getValue(), 100.1f, 1e-4f);

  // Many changes, one update, after the delay queue runs.
  int boxVisits = 0;
  // Counts bounding box traversals of the scene, which stand for runs of the clipping update.
  Probe probe([&boxVisits](SoAction * action) {
    if (action->isOfType(SoGetBoundingBoxAction::getClassTypeId())) ++boxVisits;
  });
  static_cast<SoSeparator *>(kit->scene.getValue())->addChild(probe.node);
  drainDelayQueue();
  // Adding the probe caused an update of its own, which must not be counted with the burst.
  boxVisits = 0;
  for (int i = 0; i < 5; ++i) cam->position.setValue(0.0f, 0.0f, float(i));
  // Nothing may be calculated while the changes are still being made.
  EXPECT_EQ(boxVisits, 0);
  drainDelayQueue();
  EXPECT_EQ(boxVisits, 1);
  // The last of the five moves puts the camera at z = 4, so the far end at -100 is 104 away.
  EXPECT_NEAR(cam->farDistance.getValue(), 104.0f * 1.001f, 1e-3f);

  // An empty scene leaves the planes as they are, and finite.
  cam->position.setValue(0.0f, 0.0f, 0.0f);
  // Known planes to be kept. The scene is replaced before the queue runs, so the update meets just
  // the empty one.
  cam->nearDistance = 3.0f;
  cam->farDistance = 30.0f;
  kit->setPart("scene", new SoSeparator);
  drainDelayQueue();
  EXPECT_EQ(cam->nearDistance.getValue(), 3.0f);
  EXPECT_EQ(cam->farDistance.getValue(), 30.0f);

  // A scene wholly behind the camera too.
  kit->setPart("scene", sceneSpanning(-100.0f, -1.0f));
  drainDelayQueue();
  EXPECT_EQ(cam->nearDistance.getValue(), 3.0f);
  EXPECT_EQ(cam->farDistance.getValue(), 30.0f);

  // And nothing runs while automatic clipping is off.
  kit->autoClipping = FALSE;
  // This scene gave a far plane of 100.1 at the start of the test; with clipping off, 30 must
  // stay.
  kit->setPart("scene", sceneSpanning(1.0f, 100.0f));
  drainDelayQueue();
  EXPECT_EQ(cam->farDistance.getValue(), 30.0f);
}

TEST_F(CameraControlKitTest, TheFirstCameraOfANewSceneMovesIntoTheKit)
{
  SoSeparator * scene = new SoSeparator;
  // Orthographic, unlike the kit's default camera, and not the first child, so the test sees both
  // the search and the exchange.
  SoOrthographicCamera * sceneCamera = new SoOrthographicCamera;
  scene->addChild(new SoCube);
  scene->addChild(sceneCamera);
  kit->setPart("scene", scene);
  EXPECT_EQ(kit->getPart("camera", FALSE), sceneCamera);
  // The camera is moved and not shared. Left in the scene, it would be traversed after the kit's
  // camera and take its place.
  EXPECT_EQ(scene->getNumChildren(), 1);
  EXPECT_EQ(scene->findChild(sceneCamera), -1);
}

// The 'v' key fits the view and ends there; other events reach the
// handler, after the parts unless they come second.
TEST_F(CameraControlKitTest, EventsGoToThePartsTheKeyVAndTheHandler)
{
  RecordingHandler * handler = new RecordingHandler;
  kit->eventHandler = handler;
  EXPECT_EQ(handler->getCameraControlKit(), kit);
  SoSeparator * scene = new SoSeparator;
  // Stands for a part of the scene that may take key events. It counts what it sees and marks an
  // event handled only while keys.take is set.
  SoEventCallback * taker = new SoEventCallback;
  struct KeyTaker {
    bool take = false;
    int seen = 0;
  } keys;
  taker->addEventCallback(
      SoKeyboardEvent::getClassTypeId(),
      [](void * data, SoEventCallback * node) {
        KeyTaker * state = static_cast<KeyTaker *>(data);
        ++state->seen;
        if (state->take) node->setHandled();
      },
      &keys);
  scene->addChild(taker);
  scene->addChild(new SoCube);
  kit->setPart("scene", scene);

  SoHandleEventAction action(SbViewportRegion(SIZE, SIZE));
  SoKeyboardEvent key;
  // Sends one key event through the kit and tells whether something marked it handled.
  const auto send = [&](SoKeyboardEvent::Key which, SoButtonEvent::State state) {
    key.setKey(which);
    key.setState(state);
    action.setEvent(&key);
    action.apply(kit);
    return action.isHandled();
  };
  SoCamera * cam = camera();
  // Far enough away that a fit must bring the camera much closer, below 100.
  cam->position.setValue(0.0f, 0.0f, 500.0f);
  EXPECT_TRUE(send(SoKeyboardEvent::V, SoButtonEvent::DOWN));
  EXPECT_LT(cam->position.getValue()[2], 100.0f);
  // The key press ended in the kit. Its release does not fit the view and goes on to the handler
  // like any other event.
  EXPECT_TRUE(handler->events.empty());
  EXPECT_FALSE(send(SoKeyboardEvent::V, SoButtonEvent::UP));
  EXPECT_EQ(handler->events.size(), 1u);

  // A part that takes the event keeps it from the handler...
  keys.take = true;
  EXPECT_TRUE(send(SoKeyboardEvent::A, SoButtonEvent::DOWN));
  EXPECT_EQ(handler->events.size(), 1u);
  // ...unless the handler comes first; it never marks the event handled.
  kit->handleInheritedEventFirst = FALSE;
  keys.seen = 0;
  keys.take = false;
  // The handler gets the event first and leaves it unhandled, so it also travels on to the parts,
  // where the callback sees it once.
  EXPECT_FALSE(send(SoKeyboardEvent::A, SoButtonEvent::DOWN));
  EXPECT_EQ(handler->events.size(), 2u);
  EXPECT_EQ(keys.seen, 1);
}

// A kit hands its handler to nobody once the handler leaves it or the kit
// goes: the handler's pulses find no camera then.
TEST_F(CameraControlKitTest, AHandlerThatLeavesOrOutlivesItsKitChangesNothing)
{
  TestClock clock;
  RecordingHandler * handler = new RecordingHandler;
  // The test's own reference keeps the handler alive after the kit is gone.
  handler->ref();
  kit->eventHandler = handler;
  handler->enablePulse(TRUE);
  clock.advance(0.1);
  SoDB::getSensorManager()->processTimerQueue();
  ASSERT_EQ(handler->pulses, 1);
  // The pulse has turned the kit's camera, which proves that the handler reached it.
  EXPECT_NE(camera()->orientation.getValue(), SbRotation::identity());

  kit->eventHandler = nullptr;
  EXPECT_EQ(handler->getCameraControlKit(), nullptr);
  kit->eventHandler = handler;
  EXPECT_EQ(handler->getCameraControlKit(), kit);
  kit->unref();
  // Keeps the fixture from releasing the kit a second time.
  kit = nullptr;
  // The handler refers back to its kit, and the kit must clear this on its way out, or the next
  // pulse would use a deleted node.
  EXPECT_EQ(handler->getCameraControlKit(), nullptr);
  EXPECT_EQ(handler->getCamera(), nullptr);
  clock.advance(0.1);
  SoDB::getSensorManager()->processTimerQueue();
  // The pulse itself still ran; it merely found no camera to move.
  EXPECT_EQ(handler->pulses, 2);
  // Stops the timer before the handler is released.
  handler->enablePulse(FALSE);
  handler->unref();
}

// The fit starts at the scene's first UTMPosition and ends with the whole
// eye position in double precision.
TEST_F(CameraControlKitTest, ViewAllOfAUTMCameraKeepsItsPositionInDoublePrecision)
{
  UTMCamera * utm = new UTMCamera;
  kit->setPart("camera", utm);
  SoSeparator * scene = new SoSeparator;
  UTMPosition * position = new UTMPosition;
  // The fractions .25 and .5 are exact in binary, so the eye can be compared for equality below.
  position->utmposition.setValue(500000.25, 6000000.5, 10.0);
  scene->addChild(position);
  scene->addChild(new SoCube);
  kit->setPart("scene", scene);
  kit->viewAll(SbViewportRegion(SIZE, SIZE));
  // The single precision position ends at zero, with the whole eye position held in utmposition.
  EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
  const SbVec3d eye = utm->utmposition.getValue();
  EXPECT_EQ(eye[0], 500000.25);
  EXPECT_EQ(eye[1], 6000000.5);
  // The cube is centred at height 10 and reaches up to 11, so the eye must stand clear above it.
  // The camera looks straight down at the centre, which makes its height above 10 the focal
  // distance.
  EXPECT_GT(eye[2], 12.0);
  EXPECT_NEAR(eye[2] - 10.0, utm->focalDistance.getValue(), 1e-4);

  // Without a position the camera stays where it is, with a warning.
  DebugErrorCapture errors;
  UTMCamera * lone = new UTMCamera;
  // A position that must come through the fit unchanged, as the scene has no UTMPosition to start
  // from.
  lone->utmposition.setValue(1.0, 2.0, 3.0);
  lone->position.setValue(0.0f, 0.0f, 0.0f);
  kit->setPart("camera", lone);
  kit->setPart("scene", new SoSeparator);
  kit->viewAll(SbViewportRegion(SIZE, SIZE));
  EXPECT_TRUE(errors.contains("Please consider supplying at least one UTMPosition"));
  EXPECT_EQ(lone->utmposition.getValue(), SbVec3d(1.0, 2.0, 3.0));
}

// A kit read back keeps its fields and parts, and its headlight still
// follows its "headlight" field.
TEST_F(CameraControlKitTest, AWrittenKitReadsBackWithItsFieldsAndParts)
{
  kit->autoClippingStrategy = LxCameraControlKit::CONSTANT_NEAR_PLANE;
  // 0.25 is exact in binary, so it survives the way through text and can be compared for equality.
  kit->autoClippingValue = 0.25f;
  kit->viewUp.setValue(0.0f, 0.0f, 1.0f);
  kit->handleInheritedEventFirst = FALSE;
  camera()->position.setValue(1.0f, 2.0f, 3.0f);
  SoSeparator * scene = new SoSeparator;
  scene->addChild(new SoCube);
  kit->setPart("scene", scene);
  const std::string text = writeScene(kit);
  SoNode * read = readOneNode(text);
  ASSERT_NE(read, nullptr) << text;
  read->ref();
  // Checked before the cast below, which would not notice another node type.
  ASSERT_TRUE(read->isOfType(LxCameraControlKit::getClassTypeId())) << text;
  LxCameraControlKit * back = static_cast<LxCameraControlKit *>(read);
  EXPECT_EQ(back->autoClippingStrategy.getValue(), int(LxCameraControlKit::CONSTANT_NEAR_PLANE));
  EXPECT_EQ(back->autoClippingValue.getValue(), 0.25f);
  EXPECT_EQ(back->viewUp.getValue(), SbVec3f(0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(back->handleInheritedEventFirst.getValue());
  // FALSE keeps the kit from creating a default camera, so one that was lost in writing or reading
  // is noticed.
  SoCamera * backCamera = static_cast<SoCamera *>(back->getPart("camera", FALSE));
  ASSERT_NE(backCamera, nullptr) << text;
  EXPECT_EQ(backCamera->position.getValue(), SbVec3f(1.0f, 2.0f, 3.0f));
  SoSeparator * backScene = static_cast<SoSeparator *>(back->getPart("scene", FALSE));
  ASSERT_NE(backScene, nullptr) << text;
  EXPECT_EQ(backScene->getNumChildren(), 1);
  back->headlight = FALSE;
  EXPECT_FALSE(static_cast<LxHeadlight *>(back->getPart("headlightNode", TRUE))->on.getValue());
  read->unref();
}

} // namespace
