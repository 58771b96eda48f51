#include <lorvex/Lorvex.h>
#include <lorvex/misc/cameracontrol.h>
#include <lorvex/nodes/UTMCamera.h>

#include <Inventor/SbRotation.h>
#include <Inventor/SoDB.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/sensors/SoNodeSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/MathAssertions.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace cameracontrol;

namespace {

const float DEGREE = float(M_PI / 180.0);

SbVec3f
axis(const SbRotation & orientation, int i)
{
  SbMatrix m;
  orientation.getValue(m);
  return SbVec3f(m[i][0], m[i][1], m[i][2]);
}

bool
finite(const SbRotation & r)
{
  const float * q = r.getValue();
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(q[i])) return false;
  return true;
}

class CameraControlTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Lorvex::init();
    camera = new SoPerspectiveCamera;
    camera->ref();
    camera->position.setValue(0.0f, 0.0f, 0.0f);
  }
  void TearDown() override
  {
    if (camera) camera->unref();
  }

  // Moves the clock to start + seconds and runs the timers that are due.
  void runTimersAt(double seconds)
  {
    clock.advance(START + seconds - clock.time().getValue());
    SoDB::getSensorManager()->processTimerQueue();
  }

  static constexpr double START = 1000.0;
  TestClock clock{START};
  SoPerspectiveCamera * camera = nullptr;
};

// Two seconds at the timer's default 1/30 s: the position follows
// (1 - cos(pi t)) / 2 of the way, and the last step lands on the target
// once less than an interval's worth of normalised time is left.
TEST_F(CameraControlTest, AMoveEasesAlongACosineAndEndsExactlyOnTheTarget)
{
  const SbRotation target(SbVec3f(0.0f, 1.0f, 0.0f), 90.0f * DEGREE);
  cameraMoveAnimated(camera, SbVec3d(10.0, 0.0, 0.0), target, 2.0f);
  EXPECT_TRUE(cameraIsAnimating(camera));
  struct Step {
    double seconds;
    double eased;
  };
  const Step steps[] = {{0.5, 0.14645}, {1.0, 0.5}, {1.5, 0.85355}, {1.9, 0.99384}};
  for (const Step & step : steps) {
    runTimersAt(step.seconds);
    EXPECT_NEAR(camera->position.getValue()[0], 10.0 * step.eased, 1e-4) << step.seconds << " s";
    EXPECT_TRUE(camera->orientation.getValue().equals(
        SbRotation::slerp(SbRotation::identity(), target, float(step.eased)), 1e-4f))
        << step.seconds << " s";
    EXPECT_TRUE(cameraIsAnimating(camera)) << step.seconds << " s";
  }
  runTimersAt(1.95);
  EXPECT_EQ(camera->position.getValue(), SbVec3f(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(camera->orientation.getValue(), target);
  EXPECT_FALSE(cameraIsAnimating(camera));
  // Nothing moves it afterwards.
  camera->position.setValue(1.0f, 2.0f, 3.0f);
  runTimersAt(3.0);
  EXPECT_EQ(camera->position.getValue(), SbVec3f(1.0f, 2.0f, 3.0f));
}

// A duration of zero or less, or none at all, jumps: a negative one would
// otherwise never end.
TEST_F(CameraControlTest, DurationsOfZeroOrLessJump)
{
  const float durations[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
  for (float duration : durations) {
    camera->position.setValue(0.0f, 0.0f, 0.0f);
    const SbRotation target(SbVec3f(1.0f, 0.0f, 0.0f), 0.5f);
    cameraMoveAnimated(camera, SbVec3d(-3.0, 4.5, 6.0), target, duration);
    EXPECT_EQ(camera->position.getValue(), SbVec3f(-3.0f, 4.5f, 6.0f)) << duration;
    EXPECT_EQ(camera->orientation.getValue(), target) << duration;
    EXPECT_FALSE(cameraIsAnimating(camera)) << duration;
  }
}

TEST_F(CameraControlTest, AUTMCameraMovesInDoublePrecision)
{
  UTMCamera * utm = new UTMCamera;
  utm->ref();
  utm->position.setValue(0.0f, 0.0f, 0.0f);
  utm->utmposition.setValue(500000.0, 6000000.0, 0.0);
  cameraMoveAnimated(utm, SbVec3d(500010.0, 6000000.0, 0.0), SbRotation::identity(), 2.0f);
  runTimersAt(1.0);
  EXPECT_EQ(utm->utmposition.getValue(), SbVec3d(500005.0, 6000000.0, 0.0));
  EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
  runTimersAt(2.0);
  EXPECT_EQ(utm->utmposition.getValue(), SbVec3d(500010.0, 6000000.0, 0.0));
  EXPECT_FALSE(cameraIsAnimating(utm));
  utm->unref();
}

// The move keeps its camera alive: the application may let go of it while
// it moves, and the camera goes when the move ends.
TEST_F(CameraControlTest, AMoveHoldsItsCameraUntilItEnds)
{
  SoNodeSensor watch;
  watch.attach(camera);
  cameraMoveAnimated(camera, SbVec3d(0.0, 0.0, 10.0), SbRotation::identity(), 2.0f);
  SoCamera * moving = camera;
  camera->unref();
  camera = nullptr;
  runTimersAt(1.0);
  ASSERT_EQ(watch.getAttachedNode(), moving);
  EXPECT_NEAR(static_cast<SoCamera *>(watch.getAttachedNode())->position.getValue()[2], 5.0f, 1e-5f);
  EXPECT_TRUE(cameraIsAnimating(moving));
  runTimersAt(2.5);
  EXPECT_EQ(watch.getAttachedNode(), nullptr);
  EXPECT_FALSE(cameraIsAnimating(moving));
}

TEST_F(CameraControlTest, ANewMoveStartsOverFromTheCurrentPose)
{
  cameraMoveAnimated(camera, SbVec3d(10.0, 0.0, 0.0), SbRotation::identity(), 2.0f);
  runTimersAt(1.0);
  ASSERT_NEAR(camera->position.getValue()[0], 5.0f, 1e-5f);
  cameraMoveAnimated(camera, SbVec3d(5.0, 8.0, 0.0), SbRotation::identity(), 1.0f);
  runTimersAt(1.5);
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(5.0f, 4.0f, 0.0f), 1e-5f));
  runTimersAt(2.0);
  EXPECT_EQ(camera->position.getValue(), SbVec3f(5.0f, 8.0f, 0.0f));
  EXPECT_FALSE(cameraIsAnimating(camera));
}

TEST_F(CameraControlTest, PositionsOfUTMCamerasAreTheirDoublePositions)
{
  UTMCamera * utm = new UTMCamera;
  utm->ref();
  const SbVec3d where(500000.25, 6000000.125, 3.5);
  cameraSetPosition(utm, where);
  EXPECT_EQ(utm->utmposition.getValue(), where);
  EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(cameraGetPosition(utm), where);
  cameraSetPosition(utm, SbVec3f(1.5f, 2.5f, 3.5f));
  EXPECT_EQ(utm->utmposition.getValue(), SbVec3d(1.5, 2.5, 3.5));
  utm->unref();

  cameraSetPosition(camera, where);
  EXPECT_EQ(camera->position.getValue(), SbVec3f(500000.25f, 6000000.125f, 3.5f));
  EXPECT_EQ(cameraGetPosition(camera), SbVec3d(SbVec3f(500000.25f, 6000000.125f, 3.5f)));
}

// The roll reset turns the camera about its line of sight only, until its
// up axis lies in the plane of the line of sight and up.
TEST_F(CameraControlTest, RollResetTurnsTheUpAxisTowardsUp)
{
  struct Case {
    const char * name;
    SbRotation orientation;
    SbVec3f up;
  };
  const SbRotation rolled(SbVec3f(0.0f, 0.0f, 1.0f), 30.0f * DEGREE);
  const SbRotation tiltedAndRolled = rolled * SbRotation(SbVec3f(1.0f, 0.0f, 0.0f), 45.0f * DEGREE);
  const Case cases[] = {
      {"rolled", rolled, SbVec3f(0.0f, 1.0f, 0.0f)},
      {"tilted and rolled", tiltedAndRolled, SbVec3f(0.0f, 1.0f, 0.0f)},
      // Long or short up vectors count by their direction only.
      {"tilted and rolled, long up", tiltedAndRolled, SbVec3f(0.0f, 3.0f, 0.0f)},
      {"rolled, short up", rolled, SbVec3f(0.0f, 0.25f, 0.0f)},
      {"rolled, z up", SbRotation(SbVec3f(0.0f, 1.0f, 0.0f), 30.0f * DEGREE) *
                           SbRotation(SbVec3f(1.0f, 0.0f, 0.0f), 90.0f * DEGREE),
       SbVec3f(0.0f, 0.0f, 2.0f)},
  };
  for (const Case & c : cases) {
    camera->orientation = c.orientation;
    cameraResetRoll(camera, c.up);
    const SbRotation after = camera->orientation.getValue();
    SbVec3f up = c.up;
    up.normalize();
    const SbVec3f sight = axis(c.orientation, 2);
    EXPECT_TRUE(nearVec3(axis(after, 2), sight, 1e-5f)) << c.name;
    // Up in the plane of the line of sight and up, on up's side.
    EXPECT_NEAR(axis(after, 0).dot(up), 0.0f, 1e-5f) << c.name;
    EXPECT_GT(axis(after, 1).dot(up), 0.0f) << c.name;
    SbVec3f expectedUp = up - sight * sight.dot(up);
    expectedUp.normalize();
    EXPECT_TRUE(nearVec3(axis(after, 1), expectedUp, 1e-5f)) << c.name;
  }
}

TEST_F(CameraControlTest, RollResetLeavesACameraLookingAlongUpOrWithoutUp)
{
  const SbRotation down(SbVec3f(1.0f, 0.0f, 0.0f), -90.0f * DEGREE);
  const SbVec3f ups[] = {SbVec3f(0.0f, 1.0f, 0.0f), SbVec3f(0.0f, 0.5f, 0.0f), SbVec3f(0.0f, -2.0f, 0.0f),
                         SbVec3f(0.0f, 0.0f, 0.0f)};
  for (const SbVec3f & up : ups) {
    camera->orientation = down;
    cameraResetRoll(camera, up);
    EXPECT_TRUE(finite(camera->orientation.getValue()));
    EXPECT_EQ(camera->orientation.getValue(), down) << up[0] << ", " << up[1] << ", " << up[2];
  }
  cameraResetRoll(nullptr, SbVec3f(0.0f, 1.0f, 0.0f));
}

// Callers notify in the same step; the reset itself tells nobody.
TEST_F(CameraControlTest, RollResetDoesNotNotify)
{
  camera->orientation = SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), 0.5f);
  int heard = 0;
  SoNodeSensor sensor([](void * data, SoSensor *) { ++*static_cast<int *>(data); }, &heard);
  sensor.setPriority(0);
  sensor.attach(camera);
  cameraResetRoll(camera, SbVec3f(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(nearVec3(axis(camera->orientation.getValue(), 1), SbVec3f(0.0f, 1.0f, 0.0f), 1e-5f));
}

// A camera at (0, 0, 10) looking at the origin, focal distance 10: any
// allowed spin keeps the origin 10 units ahead.
TEST_F(CameraControlTest, SpinOrbitsTheFocalPoint)
{
  const SbVec2f drags[] = {SbVec2f(0.1f, 0.0f), SbVec2f(0.0f, 0.05f), SbVec2f(-0.2f, 0.1f), SbVec2f(0.45f, -0.3f)};
  for (const SbVec2f & drag : drags) {
    camera->position.setValue(0.0f, 0.0f, 10.0f);
    camera->orientation = SbRotation::identity();
    camera->focalDistance = 10.0f;
    cameraSpin(camera, drag, SbVec3f(0.0f, 1.0f, 0.0f));
    const SbVec3f ahead = camera->position.getValue() - axis(camera->orientation.getValue(), 2) * 10.0f;
    EXPECT_TRUE(nearVec3(ahead, SbVec3f(0.0f, 0.0f, 0.0f), 1e-4f)) << drag[0] << ", " << drag[1];
    EXPECT_GT((camera->position.getValue() - SbVec3f(0.0f, 0.0f, 10.0f)).length(), 0.1f) << drag[0] << ", " << drag[1];
  }
}

TEST_F(CameraControlTest, SpinWithoutADragChangesNothing)
{
  camera->position.setValue(1.0f, 2.0f, 3.0f);
  camera->orientation = SbRotation(SbVec3f(1.0f, 1.0f, 0.0f), 0.4f);
  const SbRotation before = camera->orientation.getValue();
  cameraSpin(camera, SbVec2f(0.0f, 0.0f), SbVec3f(0.0f, 1.0f, 0.0f));
  EXPECT_TRUE(nearVec3(camera->position.getValue(), SbVec3f(1.0f, 2.0f, 3.0f), 1e-6f));
  EXPECT_TRUE(camera->orientation.getValue().equals(before, 1e-6f));
  cameraSpin(nullptr, SbVec2f(0.1f, 0.0f), SbVec3f(0.0f, 1.0f, 0.0f));
}

// Dragging the pointer up turns the camera to look further up; for a camera
// that looks steeply down, dragging down would turn it over and is refused.
TEST_F(CameraControlTest, SpinRefusesToTurnTheCameraUpsideDown)
{
  const SbRotation steep(SbVec3f(1.0f, 0.0f, 0.0f), -80.0f * DEGREE);
  camera->position.setValue(0.0f, 0.0f, 0.0f);
  camera->orientation = steep;
  cameraSpin(camera, SbVec2f(0.0f, -0.3f), SbVec3f(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(camera->orientation.getValue(), steep);
  EXPECT_EQ(camera->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
  cameraSpin(camera, SbVec2f(0.0f, 0.3f), SbVec3f(0.0f, 1.0f, 0.0f));
  EXPECT_GT(axis(camera->orientation.getValue(), 1).dot(SbVec3f(0.0f, 1.0f, 0.0f)),
            axis(steep, 1).dot(SbVec3f(0.0f, 1.0f, 0.0f)));
}

// At UTM magnitudes the focal point stays to far below a float's step there.
TEST_F(CameraControlTest, SpinMovesAUTMCameraInDoublePrecision)
{
  UTMCamera * utm = new UTMCamera;
  utm->ref();
  utm->position.setValue(0.0f, 0.0f, 0.0f);
  utm->utmposition.setValue(500000.3, 6000000.7, 100.0);
  utm->orientation = SbRotation(SbVec3f(1.0f, 0.0f, 0.0f), 60.0f * DEGREE);
  utm->focalDistance = 50.0f;
  const SbVec3d focal = SbVec3d(500000.3, 6000000.7, 100.0) - SbVec3d(axis(utm->orientation.getValue(), 2)) * 50.0;
  cameraSpin(utm, SbVec2f(0.2f, 0.1f), SbVec3f(0.0f, 0.0f, 1.0f));
  const SbVec3d after = utm->utmposition.getValue() - SbVec3d(axis(utm->orientation.getValue(), 2)) * 50.0;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(after[i], focal[i], 1e-4) << i;
  EXPECT_EQ(utm->position.getValue(), SbVec3f(0.0f, 0.0f, 0.0f));
  EXPECT_NE(utm->utmposition.getValue(), SbVec3d(500000.3, 6000000.7, 100.0));
  utm->unref();
}

} // namespace
