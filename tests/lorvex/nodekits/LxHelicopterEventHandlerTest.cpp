#include <lorvex/Lorvex.h>
#include <lorvex/eventhandlers/LxHelicopterEventHandler.h>
#include <lorvex/nodekits/LxCameraControlKit.h>
#include <lorvex/nodes/UTMCamera.h>

#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoNodeSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/MathAssertions.h"
#include "support/TestClock.h"
#include "support/TestEvents.h"
#include "vexa/io/SceneIoSupport.h"
#include "CameraKitTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

typedef SoMouseButtonEvent::Button Button;
const Button BUTTON1 = SoMouseButtonEvent::BUTTON1;
const Button BUTTON2 = SoMouseButtonEvent::BUTTON2;
const Button BUTTON3 = SoMouseButtonEvent::BUTTON3;

// Flights start at the window's centre.
const short PRESS_X = 500;
const short PRESS_Y = 500;

SbVec3f
cameraAxis(const SoCamera * camera, int i)
{
  SbMatrix m;
  camera->orientation.getValue().getValue(m);
  return SbVec3f(m[i][0], m[i][1], m[i][2]);
}

SbVec3f
inCameraFrame(const SbRotation & orientation, const SbVec3f & v)
{
  SbVec3f world;
  orientation.multVec(v, world);
  return world;
}

class HelicopterTest : public CameraKitTest {
protected:
  void SetUp() override
  {
    CameraKitTest::SetUp();
    helicopter = new LxHelicopterEventHandler;
    kit->eventHandler = helicopter;
    camera = new SoPerspectiveCamera;
    camera->position.setValue(0.0f, 0.0f, 100.0f);
    kit->setPart("camera", camera);
  }

  // Every event goes through the kit; the helicopter must leave it unhandled.
  void send(const SoEvent & event) { EXPECT_FALSE(deliverEvent(kit, window, event)); }
  void press(Button button, short x = PRESS_X, short y = PRESS_Y)
  {
    send(mouseEvent(button, SoButtonEvent::DOWN, x, y));
  }
  void release(Button button) { send(mouseEvent(button, SoButtonEvent::UP, PRESS_X, PRESS_Y)); }
  // right and up in pixels from the press point.
  void pointAt(int right, int up) { send(locationEvent(short(PRESS_X + right), short(PRESS_Y + up))); }
  // A flight with the pointer held at (right, up) from the press point.
  void takeOff(Button button, int right, int up)
  {
    press(button);
    pointAt(right, up);
  }
  // The pulses come from the handler's timer on Vexa's clock.
  void pulses(int count)
  {
    for (int i = 0; i < count; ++i) {
      clock.advance(0.05);
      SoDB::getSensorManager()->processTimerQueue();
    }
  }
  void land()
  {
    release(BUTTON1);
    ASSERT_FALSE(helicopter->isAnimating());
  }

  TestClock clock;
  SbViewportRegion window{1000, 1000};
  LxHelicopterEventHandler * helicopter = nullptr;
  SoCamera * camera = nullptr;
};

TEST_F(HelicopterTest, IsReadFromAFileIntoTheKit)
{
  const std::string text = "#Inventor V2.1 ascii\n"
                           "LxCameraControlKit {\n"
                           "  eventHandler LxHelicopterEventHandler { speed 2.5 resetRoll FALSE }\n"
                           "}\n";
  SoNode * node = readOneNode(text);
  ASSERT_TRUE(node && node->isOfType(LxCameraControlKit::getClassTypeId()));
  node->ref();
  LxCameraControlKit * read = static_cast<LxCameraControlKit *>(node);
  SoNode * handler = read->eventHandler.getValue();
  ASSERT_NE(handler, nullptr);
  ASSERT_EQ(handler->getTypeId(), LxHelicopterEventHandler::getClassTypeId());
  LxHelicopterEventHandler * flyer = static_cast<LxHelicopterEventHandler *>(handler);
  EXPECT_FLOAT_EQ(flyer->speed.getValue(), 2.5f);
  EXPECT_FALSE(flyer->resetRoll.getValue());
  EXPECT_EQ(flyer->getCameraControlKit(), read);
  EXPECT_FALSE(flyer->isAnimating());
  node->unref();

  EXPECT_FLOAT_EQ(helicopter->speed.getValue(), 1.0f);
  EXPECT_TRUE(helicopter->resetRoll.getValue());
}

// Each pulse moves the camera by move (in its own frame, as it was before
// the pulse) and then turns it right and up by the given angles.
TEST_F(HelicopterTest, EachButtonFliesItsOwnWay)
{
  struct Row {
    const char * name;
    Button button;
    int right, up;
    float speed;
    SbVec3f move;
    float turnRight, tiltUp;
  };
  const Row rows[] = {
      {"button 1 held still", BUTTON1, 0, 0, 1.0f, SbVec3f(0, 0, 0), 0.0f, 0.0f},
      {"button 1 forwards", BUTTON1, 0, 100, 1.0f, SbVec3f(0, 0, -10), 0.0f, 0.0f},
      {"button 1 backwards", BUTTON1, 0, -100, 1.0f, SbVec3f(0, 0, 10), 0.0f, 0.0f},
      {"button 1 forwards, turning right", BUTTON1, 100, 100, 1.0f, SbVec3f(0, 0, -10), 0.01f, 0.0f},
      {"button 1 turning left on the spot", BUTTON1, -200, 0, 1.0f, SbVec3f(0, 0, 0), -0.02f, 0.0f},
      {"button 1 at twice the speed", BUTTON1, 0, 100, 2.0f, SbVec3f(0, 0, -20), 0.0f, 0.0f},
      {"button 2 held still", BUTTON2, 0, 0, 1.0f, SbVec3f(0, 0, 0), 0.0f, 0.0f},
      {"button 2 right", BUTTON2, 100, 0, 1.0f, SbVec3f(0, 0, 0), 0.01f, 0.0f},
      {"button 2 down and left", BUTTON2, -50, -100, 1.0f, SbVec3f(0, 0, 0), -0.005f, -0.01f},
      {"button 3 held still", BUTTON3, 0, 0, 1.0f, SbVec3f(0, 0, 0), 0.0f, 0.0f},
      {"button 3 right and up", BUTTON3, 30, 40, 1.0f, SbVec3f(1.5f, 2.0f, 0.0f), 0.0f, 0.0f},
      {"button 3 left and down, faster", BUTTON3, -30, -40, 2.0f, SbVec3f(-3.0f, -4.0f, 0.0f), 0.0f, 0.0f},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    helicopter->speed = row.speed;
    helicopter->resetRoll = FALSE;
    camera->position.setValue(0.0f, 0.0f, 100.0f);
    camera->orientation = SbRotation::identity();
    takeOff(row.button, row.right, row.up);
    EXPECT_TRUE(helicopter->isAnimating());
    EXPECT_TRUE(kit->isAnimating());
    for (int pulse = 0; pulse < 3; ++pulse) {
      const SbVec3f position = camera->position.getValue();
      const SbRotation orientation = camera->orientation.getValue();
      pulses(1);
      EXPECT_TRUE(nearVec3(camera->position.getValue() - position, inCameraFrame(orientation, row.move), 1e-4f));
      const SbRotation expected = SbRotation(SbVec3f(1, 0, 0), row.tiltUp) *
                                  SbRotation(SbVec3f(0, 1, 0), -row.turnRight) * orientation;
      EXPECT_TRUE(camera->orientation.getValue().equals(expected, 1e-6f));
    }
    land();
  }
}

// Once a fly flight has gone one way, the pointer must cross 20 pixels back
// over the press point before the camera goes the other way; landing clears
// that memory.
TEST_F(HelicopterTest, AFlyFlightHasADeadBandAgainstReversing)
{
  struct Row {
    const char * name;
    int firstUp, thenUp;
    float thenMove; // along +z per pulse
  };
  const Row rows[] = {
      {"forwards, then 15 below", 100, -15, 0.0f},
      {"forwards, then 30 below", 100, -30, 0.1f},
      {"forwards, then further forwards", 100, 50, -2.5f},
      {"backwards, then 15 above", -100, 15, 0.0f},
      {"backwards, then 30 above", -100, 30, -0.1f},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    takeOff(BUTTON1, 0, row.firstUp);
    pulses(1);
    pointAt(0, row.thenUp);
    for (int pulse = 0; pulse < 2; ++pulse) {
      const float z = camera->position.getValue()[2];
      pulses(1);
      EXPECT_NEAR(camera->position.getValue()[2] - z, row.thenMove, 1e-4f);
    }
    land();
    // A new flight knows nothing of the last one: 15 pixels below the press
    // point fly backwards by 15 x 15 / 1000.
    takeOff(BUTTON1, 0, -15);
    const float z = camera->position.getValue()[2];
    pulses(1);
    EXPECT_NEAR(camera->position.getValue()[2] - z, 0.225f, 1e-4f);
    land();
  }
}

// The pulses take the pointer's offset over the whole window, whatever part
// of it the viewport covers.
TEST_F(HelicopterTest, OffsetsAreTakenOverTheWholeWindow)
{
  window = SbViewportRegion(1000, 500);
  window.setViewportPixels(100, 100, 200, 100);
  helicopter->resetRoll = FALSE;

  takeOff(BUTTON1, 0, 100);
  pulses(1);
  // velocity 100 / 500: 100 x 0.2 units forwards.
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0.0f, 0.0f, 80.0f), 1e-4f));
  land();

  camera->orientation = SbRotation::identity();
  takeOff(BUTTON2, 100, 50);
  pulses(1);
  // 100 / 1000 and 50 / 500 of the window, a hundredth of a radian each.
  const SbRotation expected = SbRotation(SbVec3f(1, 0, 0), 0.01f) * SbRotation(SbVec3f(0, 1, 0), -0.01f);
  EXPECT_TRUE(camera->orientation.getValue().equals(expected, 1e-6f));
  land();

  camera->position.setValue(0.0f, 0.0f, 100.0f);
  camera->orientation = SbRotation::identity();
  takeOff(BUTTON3, 100, 0);
  pulses(1);
  // velocity 100 / 1000: 100 x 0.1 units to the right.
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(10.0f, 0.0f, 100.0f), 1e-4f));
}

// The camera starts rolled about its line of sight; turning pulses set it
// upright to the kit's "viewUp" when "resetRoll" is on, sliding never does.
TEST_F(HelicopterTest, TurningPulsesResetTheRollToTheKitsUp)
{
  struct Row {
    const char * name;
    Button button;
    SbBool resetRoll;
    SbVec3f viewUp;
    bool upright;
  };
  const Row rows[] = {
      {"fly", BUTTON1, TRUE, SbVec3f(0, 1, 0), true},
      {"turn", BUTTON2, TRUE, SbVec3f(0, 1, 0), true},
      {"turn, up along x", BUTTON2, TRUE, SbVec3f(1, 0, 0), true},
      {"turn without reset", BUTTON2, FALSE, SbVec3f(0, 1, 0), false},
      {"slide", BUTTON3, TRUE, SbVec3f(0, 1, 0), false},
  };
  const SbRotation rolled(SbVec3f(0, 0, 1), 0.3f);
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    helicopter->resetRoll = row.resetRoll;
    kit->viewUp = row.viewUp;
    camera->orientation = rolled;
    takeOff(row.button, 100, 60);
    pulses(4);
    land();
    const float sideways = cameraAxis(camera, 0).dot(row.viewUp);
    if (row.upright) {
      EXPECT_NEAR(sideways, 0.0f, 1e-5f);
      EXPECT_GT(cameraAxis(camera, 1).dot(row.viewUp), 0.0f);
    } else {
      EXPECT_GT(std::fabs(sideways), 0.1f);
    }
  }
}

// Pitching about the camera's own up axis after tilting about its own x
// rolls it a little at every pulse; the reset keeps a long turn level.
TEST_F(HelicopterTest, ALongTurnStaysLevelOnlyWithTheRollReset)
{
  for (SbBool reset : {TRUE, FALSE}) {
    SCOPED_TRACE(reset ? "reset" : "no reset");
    helicopter->resetRoll = reset;
    camera->orientation = SbRotation::identity();
    takeOff(BUTTON2, 400, -300);
    pulses(20);
    land();
    const float sideways = cameraAxis(camera, 0)[1];
    if (reset)
      EXPECT_NEAR(sideways, 0.0f, 1e-5f);
    else
      EXPECT_GT(std::fabs(sideways), 1e-3f);
  }
}

TEST_F(HelicopterTest, AnyButtonReleaseLands)
{
  struct Row {
    Button started, released;
  };
  const Row rows[] = {
      {BUTTON1, BUTTON1},
      {BUTTON1, BUTTON2},
      {BUTTON1, BUTTON3},
      {BUTTON1, SoMouseButtonEvent::BUTTON4},
      {BUTTON2, SoMouseButtonEvent::BUTTON5},
      {BUTTON3, BUTTON1},
  };
  helicopter->resetRoll = FALSE;
  for (const Row & row : rows) {
    SCOPED_TRACE(testing::Message() << "started by " << row.started << ", released " << row.released);
    takeOff(row.started, 100, 100);
    pulses(1);
    ASSERT_TRUE(helicopter->isAnimating());
    SoNodeSensor redraw;
    redraw.attach(kit);
    send(mouseEvent(row.released, SoButtonEvent::UP, PRESS_X, PRESS_Y));
    EXPECT_FALSE(helicopter->isAnimating());
    EXPECT_FALSE(kit->isAnimating());
    // Landing notifies the kit, so the host redraws.
    EXPECT_TRUE(redraw.isScheduled());
    redraw.detach();
    // The pulses have stopped: the pointer still off the press point moves nothing.
    pointAt(100, 100);
    const SbVec3f position = camera->position.getValue();
    const SbRotation orientation = camera->orientation.getValue();
    pulses(3);
    EXPECT_EQ(camera->position.getValue(), position);
    EXPECT_EQ(camera->orientation.getValue(), orientation);
  }
}

// A press during a flight neither lands nor changes the flight: button 3
// pressed while flying with button 1 still flies forwards.
TEST_F(HelicopterTest, APressDuringAFlightIsIgnored)
{
  helicopter->resetRoll = FALSE;
  takeOff(BUTTON1, 0, 100);
  press(BUTTON3, PRESS_X, PRESS_Y + 100);
  EXPECT_TRUE(helicopter->isAnimating());
  pulses(2);
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0.0f, 0.0f, 80.0f), 1e-4f));
}

TEST_F(HelicopterTest, AUTMCameraFliesThroughItsDoublePosition)
{
  struct Row {
    const char * name;
    Button button;
    int right, up;
    SbVec3d move;
  };
  const Row rows[] = {
      {"fly", BUTTON1, 0, 100, SbVec3d(0.0, 0.0, -10.0)},
      {"slide", BUTTON3, 30, 40, SbVec3d(1.5, 2.0, 0.0)},
  };
  UTMCamera * utm = new UTMCamera;
  kit->setPart("camera", utm);
  helicopter->resetRoll = FALSE;
  // Fractions that single precision cannot hold at these magnitudes.
  const SbVec3d start(500000.25, 6000000.125, 10.0);
  for (const Row & row : rows) {
    SCOPED_TRACE(row.name);
    utm->utmposition = start;
    utm->position.setValue(0.0f, 0.0f, 0.0f);
    takeOff(row.button, row.right, row.up);
    pulses(1);
    land();
    EXPECT_TRUE(nearVec3d(utm->utmposition.getValue() - start, row.move, 1e-5));
    EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
  }
}

// A handler taken out of its kit mid-flight has no camera to fly; a kit
// destroyed mid-flight takes its handler's timer with it.
TEST_F(HelicopterTest, LeavingTheKitMidFlightStopsMovingItsCamera)
{
  helicopter->ref();
  takeOff(BUTTON3, 100, 100);
  pulses(1);
  const SbVec3f position = camera->position.getValue();
  kit->eventHandler = nullptr;
  pulses(3);
  EXPECT_EQ(camera->position.getValue(), position);
  helicopter->unref();

  // With "realTime" held still, the pulse timer is the only timer.
  SoDB::enableRealTimeSensor(FALSE);
  LxHelicopterEventHandler * second = new LxHelicopterEventHandler;
  kit->eventHandler = second;
  takeOff(BUTTON1, 0, 100);
  ASSERT_TRUE(second->isAnimating());
  SbTime due;
  EXPECT_TRUE(SoDB::getSensorManager()->isTimerSensorPending(due));
  kit->unref();
  kit = nullptr;
  EXPECT_FALSE(SoDB::getSensorManager()->isTimerSensorPending(due));
  pulses(3);
  SoDB::enableRealTimeSensor(TRUE);
}

// The flight shows in the kit's next render: sliding right by 0.9 units
// moves a square in front of the camera left in the picture.
TEST_F(HelicopterTest, TheRenderedViewFollowsTheFlight)
{
  SoSeparator * scene = new SoSeparator;
  SoCallback * square = new SoCallback;
  square->setCallback(&drawWhiteSquare);
  scene->addChild(square);
  kit->setPart("scene", scene);
  camera->position.setValue(0.0f, 0.0f, 5.0f);
  camera->nearDistance = 1.0f;
  camera->farDistance = 10.0f;
  kit->autoClipping = FALSE;

  auto leftEdge = [this]() {
    render(kit);
    for (int x = 0; x < SIZE; ++x)
      if (gl.pixel(x, SIZE / 2).r > 128) return x;
    return SIZE;
  };
  const int before = leftEdge();
  takeOff(BUTTON3, 30, 0);
  pulses(1);
  land();
  ASSERT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(0.9f, 0.0f, 5.0f), 1e-5f));
  const int after = leftEdge();
  // 0.9 units of a half-width of 5 tan(22.5 deg) at 32 pixels.
  const float shift = 0.9f / (5.0f * std::tan(float(M_PI) / 8.0f)) * (SIZE / 2);
  EXPECT_NEAR(float(before - after), shift, 1.5f);
  EXPECT_GT(after, 0);
}

} // namespace
