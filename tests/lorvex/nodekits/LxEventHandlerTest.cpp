#include <lorvex/Lorvex.h>
#include <lorvex/eventhandlers/LxEventHandler.h>
#include <lorvex/nodekits/LxCameraControlKit.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/DebugErrorCapture.h"
#include "support/MathAssertions.h"
#include "support/TestClock.h"
#include "RecordingHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// Row i of the matrix is where the rotation takes unit axis i, because Inventor multiplies row
// vectors from the left. With no rotation i = 2 gives (0, 0, 1), and the line of sight is the
// negative of that row.
SbVec3f
cameraAxis(const SoCamera * camera, int i)
{
  SbMatrix m;
  camera->orientation.getValue().getValue(m);
  return SbVec3f(m[i][0], m[i][1], m[i][2]);
}

class EventHandlerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Lorvex::init();
    RecordingHandler::initClass();
    handler = new RecordingHandler;
    // A new node starts with a count of zero. Without this reference, a kit that releases the
    // handler would destroy it before TearDown.
    handler->ref();
  }
  void TearDown() override { handler->unref(); }

  RecordingHandler * handler = nullptr;
};

TEST_F(EventHandlerTest, StartsWithAHundredPixelViewportAndNoKit)
{
  EXPECT_EQ(handler->getGLSize(), SbVec2s(100, 100));
  EXPECT_FLOAT_EQ(handler->getGLAspectRatio(), 1.0f);
  EXPECT_EQ(handler->getCameraControlKit(), nullptr);
  EXPECT_EQ(handler->getCamera(), nullptr);
  // With no kit there is no camera to turn, so the call has to return harmlessly.
  handler->yawCamera(0.5f);
  handler->setViewportRegion(SbViewportRegion(300, 150));
  EXPECT_EQ(handler->getGLSize(), SbVec2s(300, 150));
  EXPECT_FLOAT_EQ(handler->getGLAspectRatio(), 2.0f);
}

TEST_F(EventHandlerTest, NormalizesPointerPositionsToTheViewportsPixels)
{
  struct Row {
    short width, height;
    SbVec2s pixels;
    SbVec2f normalized;
  };
  // Positions are divided by the size less one, so the last pixel maps to 1: at 101 x 51, (25, 10)
  // gives 25/100 and 10/50.
  const Row rows[] = {
      {101, 51, SbVec2s(0, 0), SbVec2f(0.0f, 0.0f)},
      {101, 51, SbVec2s(100, 50), SbVec2f(1.0f, 1.0f)},
      {101, 51, SbVec2s(25, 10), SbVec2f(0.25f, 0.2f)},
      // A viewport one pixel wide or high counts pixels as whole views.
      {1, 2, SbVec2s(3, 1), SbVec2f(3.0f, 1.0f)},
  };
  for (const Row & row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
    handler->setViewportRegion(SbViewportRegion(row.width, row.height));
    const SbVec2f normalized = handler->normalizedPosition(row.pixels);
    EXPECT_FLOAT_EQ(normalized[0], row.normalized[0]);
    EXPECT_FLOAT_EQ(normalized[1], row.normalized[1]);
  }
}

TEST_F(EventHandlerTest, PulsesRunWhileEnabledOnly)
{
  TestClock clock;
  handler->enablePulse(TRUE);
  // Enabling twice must not start a second timer, or the first step below would count two pulses.
  handler->enablePulse(TRUE);
  for (int i = 1; i <= 3; ++i) {
    clock.advance(0.05);
    SoDB::getSensorManager()->processTimerQueue();
    EXPECT_EQ(handler->pulses, i);
  }
  handler->enablePulse(FALSE);
  clock.advance(0.05);
  SoDB::getSensorManager()->processTimerQueue();
  EXPECT_EQ(handler->pulses, 3);
}

// Yaw turns about the camera's own x, pitch about its y, roll about its z.
TEST_F(EventHandlerTest, TurnsTheCameraAboutItsOwnAxes)
{
  LxCameraControlKit * kit = new LxCameraControlKit;
  kit->ref();
  kit->eventHandler = handler;
  SoCamera * camera = handler->getCamera();
  ASSERT_NE(camera, nullptr);
  const float angle = 0.3f;
  struct Case {
    const char * name;
    std::function<void(float)> turn;
    int fixedAxis;
    // Shows the sign of the turn, which the fixed axis cannot: a yaw of 0.3 looks up along (0,
    // 0.296, -0.955).
    SbVec3f lineOfSight;
  };
  const Case cases[] = {
      {"yaw", [this](float a) { handler->yawCamera(a); }, 0, SbVec3f(0.0f, std::sin(angle), -std::cos(angle))},
      {"pitch", [this](float a) { handler->pitchCamera(a); }, 1, SbVec3f(-std::sin(angle), 0.0f, -std::cos(angle))},
      {"roll", [this](float a) { handler->rollCamera(a); }, 2, SbVec3f(0.0f, 0.0f, -1.0f)},
  };
  const SbVec3f unit[3] = {SbVec3f(1, 0, 0), SbVec3f(0, 1, 0), SbVec3f(0, 0, 1)};
  for (const Case & c : cases) {
    camera->orientation = SbRotation::identity();
    c.turn(angle);
    EXPECT_TRUE(nearVec3(cameraAxis(camera, c.fixedAxis), unit[c.fixedAxis], 1e-6f)) << c.name;
    EXPECT_TRUE(nearVec3(-cameraAxis(camera, 2), c.lineOfSight, 1e-6f)) << c.name;
  }
  // Turns compose in the camera's frame: a second yaw after a pitch still
  // keeps the camera's (turned) x axis.
  camera->orientation = SbRotation::identity();
  handler->pitchCamera(angle);
  // About (0.955, 0, -0.296) after the pitch; a yaw about the world's x would move it, so the
  // check below tells the two frames apart.
  const SbVec3f x = cameraAxis(camera, 0);
  handler->yawCamera(angle);
  EXPECT_TRUE(nearVec3(cameraAxis(camera, 0), x, 1e-6f));
  kit->unref();
}

TEST_F(EventHandlerTest, TheBaseCannotBeMadeFromItsNameOrAFile)
{
  const SoType type = SoType::fromName("LxEventHandler");
  ASSERT_FALSE(type.isBad());
  // The name is registered, but the type is abstract and has no way to build an instance.
  EXPECT_FALSE(type.canCreateInstance());
  EXPECT_EQ(type.createInstance(), nullptr);
  DebugErrorCapture errors;
  const std::string text = "#Inventor V2.1 ascii\nLxEventHandler { }\n";
  SoInput in;
  in.setBuffer(text.data(), text.size());
  SoNode * node = nullptr;
  // Either a failed read or a successful one without a node counts as refusal, provided an error
  // was reported.
  EXPECT_FALSE(SoDB::read(&in, node) && node);
  EXPECT_GT(errors.count(), 0);
}

} // namespace
