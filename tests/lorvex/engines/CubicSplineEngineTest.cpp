/*
 * Drives CubicSplineEngine without an event loop: tests set the global "realTime" field by hand
 * and read fields connected to the outputs, which pulls an evaluation. Expected points come from
 * an SbCubicSpline built on the same control points. The order of calls matters: inputs first,
 * then on, then the clock, because a run starts at the first evaluation after on is set. A field
 * sensor counts the sync triggers that mark the end of a run.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/engines/CubicSplineEngine.h>
#include <lorvex/misc/SbCubicSpline.h>

#include <Inventor/SoDB.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/fields/SoSFTrigger.h>
#include <Inventor/fields/SoSFVec3d.h>
#include <Inventor/fields/SoSFVec3f.h>
#include <Inventor/sensors/SoFieldSensor.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A Bezier curve through four points begins at the first and ends at the last, so the tests can
// compare the ends of a run with PATH[0] and PATH[3].
const std::vector<SbVec3f> PATH = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 2}};

// An engine under test with a field on each output, driven by setting the
// "realTime" global field by hand.
class SplineEngine : public ::testing::Test {
protected:
  void SetUp() override
  {
    lorvex_init();
    realTime = static_cast<SoSFTime *>(SoDB::getGlobalField("realTime"));
    ASSERT_NE(realTime, nullptr);
    setClock(100.0);
    engine = new CubicSplineEngine;
    engine->ref();
    engine->controlpoint.setValues(0, int(PATH.size()), PATH.data());
    point.connectFrom(&engine->pointOut);
    tangent.connectFrom(&engine->tangentOut);
    orientation.connectFrom(&engine->orientationOut);
    sync.connectFrom(&engine->syncOut);
    syncSensor.setData(&syncs);
    syncSensor.setFunction([](void * data, SoSensor *) { ++*static_cast<int *>(data); });
    // A sensor of priority 0 fires at once instead of waiting in the delay queue, so syncs is up
    // to date as soon as a read returns.
    syncSensor.setPriority(0);
    // Attached after the connections are made, so that making them is not counted.
    syncSensor.attach(&sync);
  }
  void TearDown() override
  {
    // Detached first, so that breaking the connections is not counted. The engine is released
    // last, after the fields have let go of its outputs.
    syncSensor.detach();
    point.disconnect();
    tangent.disconnect();
    orientation.disconnect();
    sync.disconnect();
    engine->unref();
  }

  void setClock(double seconds) { realTime->setValue(SbTime(seconds)); }
  // Sets the clock and reads the point output, which makes the engine evaluate.
  SbVec3d pointAt(double seconds)
  {
    setClock(seconds);
    return point.getValue();
  }
  static SbVec3d asDouble(const SbVec3f & v) { return SbVec3d(v[0], v[1], v[2]); }
  // Gives the reference value for a parameter from 0 to 1, with no timing or easing involved.
  static SbVec3f splinePoint(float t)
  {
    SbCubicSpline spline;
    spline.setBasisMatrix(SbCubicSpline::BEZIER);
    spline.setControlPoints(PATH.data(), int(PATH.size()));
    return spline.getPoint(t);
  }
  static bool finite(const SbVec3d & v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

  SoSFTime * realTime = nullptr;
  CubicSplineEngine * engine = nullptr;
  SoSFVec3d point;
  SoSFVec3f tangent;
  SoSFRotation orientation;
  SoSFTrigger sync;
  SoFieldSensor syncSensor;
  int syncs = 0;
};

TEST_F(SplineEngine, OneRunFromStartToEndFiresOnceAndSwitchesOff)
{
  engine->on = TRUE;
  // The first read starts the run at clock 100, so it gives parameter 0.
  EXPECT_TRUE(nearVec3d(pointAt(100.0), asDouble(PATH[0]), 1e-6));
  // Easing leaves the middle unchanged: (1 - cos(pi / 2)) * 0.5 = 0.5.
  EXPECT_TRUE(nearVec3d(pointAt(100.5), asDouble(splinePoint(0.5f)), 1e-6));
  EXPECT_NEAR(tangent.getValue().length(), 1.0f, 1e-5f);
  EXPECT_TRUE(nearVec3d(pointAt(101.0), asDouble(PATH[3]), 1e-5));
  // Exactly at the end of the run the point has arrived but nothing has fired. The first
  // evaluation past the end fires the trigger and switches the engine off.
  EXPECT_EQ(syncs, 0);
  EXPECT_TRUE(engine->on.getValue());
  EXPECT_TRUE(nearVec3d(pointAt(101.25), asDouble(PATH[3]), 1e-5));
  EXPECT_EQ(syncs, 1);
  EXPECT_FALSE(engine->on.getValue());
  EXPECT_FALSE(engine->pointOut.isEnabled());
  setClock(102.0);
  EXPECT_EQ(syncs, 1);
}

TEST_F(SplineEngine, MotionIsEasedUnlessLinear)
{
  engine->duration = 4.0f;
  engine->on = TRUE;
  pointAt(10.0);
  // One second of four is a quarter of the run, which easing turns into (1 - cos(pi / 4)) * 0.5,
  // about 0.146.
  EXPECT_TRUE(nearVec3d(pointAt(11.0), asDouble(splinePoint(float((1.0 - std::cos(M_PI / 4.0)) * 0.5))), 1e-6));
  engine->setLinear(TRUE);
  // Setting on again starts a new run even though the first has not ended, so time counts from the
  // read at 20.
  engine->on = TRUE;
  pointAt(20.0);
  EXPECT_TRUE(nearVec3d(pointAt(21.0), asDouble(splinePoint(0.25f)), 1e-6));
}

TEST_F(SplineEngine, ALoopingRunFiresAtTheEndOfEachRun)
{
  engine->loop = TRUE;
  engine->duration = 2.0f;
  engine->setLinear(TRUE);
  engine->on = TRUE;
  // Reads at 200 to 205 with runs of two seconds pass the ends at 202 and 204, hence two triggers.
  for (int second = 0; second <= 5; ++second) pointAt(200.0 + second);
  EXPECT_EQ(syncs, 2);
  EXPECT_TRUE(engine->on.getValue());
  // One second into the third run is halfway along the closed path.
  SbCubicSpline closed;
  closed.setBasisMatrix(SbCubicSpline::BEZIER);
  closed.setLoop(TRUE);
  std::vector<SbVec3f> points = PATH;
  // A loop leads back to its start, so the comparison spline repeats the first point as a fifth
  // one.
  points.push_back(PATH[0]);
  closed.setControlPoints(points.data(), int(points.size()));
  EXPECT_TRUE(nearVec3d(point.getValue(), asDouble(closed.getPoint(0.5f)), 1e-6));
}

TEST_F(SplineEngine, KeyTimesFollowTheControlPolygonWhenTheyDoNotMatchIt)
{
  const SbVec3f three[3] = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
  engine->controlpoint.setValues(0, 3, three);
  // setValues does not shrink a field, so the fourth point from the fixture must be cut off here.
  engine->controlpoint.setNum(3);
  const SbRotation keys[2] = {SbRotation::identity(), SbRotation(SbVec3f(0, 0, 1), 1.0f)};
  engine->orientation.setValues(0, 2, keys);
  engine->on = TRUE;
  // The times are filled in when on is set, before any read. The polygon's legs are 1 and 2 long,
  // so the middle point lies at 1 / 3 of the total length.
  ASSERT_EQ(engine->orientationTime.getNum(), 3);
  EXPECT_FLOAT_EQ(engine->orientationTime[0], 0.0f);
  EXPECT_FLOAT_EQ(engine->orientationTime[1], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(engine->orientationTime[2], 1.0f);
  EXPECT_TRUE(engine->orientationOut.isEnabled());
  pointAt(5.0);
  EXPECT_TRUE(orientation.getValue().equals(keys[0], 1e-6f));

  // Three times for three control points match, so the engine keeps them instead of computing its
  // own.
  const float given[3] = {0.0f, 0.9f, 1.0f};
  engine->orientationTime.setValues(0, 3, given);
  engine->on = TRUE;
  EXPECT_FLOAT_EQ(engine->orientationTime[1], 0.9f);
}

TEST_F(SplineEngine, OneOrientationLeavesTheOrientationOutputDisabled)
{
  engine->on = TRUE;
  EXPECT_TRUE(engine->pointOut.isEnabled());
  EXPECT_FALSE(engine->orientationOut.isEnabled());
}

TEST_F(SplineEngine, OffsetIsAddedInDoublePrecision)
{
  const SbVec3f one(1, 2, 3);
  engine->controlpoint.setValue(one);
  // A float near 6000000 cannot hold the .25, but a double holds all these sums exactly, which
  // allows an exact comparison.
  engine->offset.setValue(6000000.25, 500000.125, 0.0);
  engine->on = TRUE;
  const SbVec3d p = pointAt(50.0);
  EXPECT_EQ(p, SbVec3d(6000001.25, 500002.125, 3.0));
}

TEST_F(SplineEngine, VerifyCallbackMayChangeEveryPoint)
{
  engine->setVerifyCallback([](SbVec3d & p) { p[2] = 0.0; });
  int evaluations = 0;
  engine->addEvaluateCallback([](void * data, CubicSplineEngine *) { ++*static_cast<int *>(data); }, &evaluations);
  engine->on = TRUE;
  // Each new clock value followed by one read gives one evaluation, so four reads give four calls.
  for (double t : {0.0, 0.3, 0.6, 0.9}) EXPECT_EQ(pointAt(300.0 + t)[2], 0.0) << t;
  EXPECT_EQ(evaluations, 4);
  engine->clearEvaluateCallbacks();
  // Still inside the one second run, so the engine is running and only the cleared list keeps the
  // count at 4.
  pointAt(300.95);
  EXPECT_EQ(evaluations, 4);
}

// Degenerate inputs run to defined, finite outputs.
TEST_F(SplineEngine, DegenerateInputsGiveFiniteOutputs)
{
  // A single key time does not match several control points, so those cases make the engine
  // compute the times. The last case gives three for three points and so keeps its two equal
  // times.
  struct Case {
    const char * what;
    float duration;
    std::vector<SbVec3f> points;
    std::vector<float> keyTimes;
  };
  const SbVec3f p(2, 3, 4);
  const Case cases[] = {
      {"duration 0", 0.0f, PATH, {0.0f}},
      {"duration -1", -1.0f, PATH, {0.0f}},
      {"one control point", 1.0f, {p}, {0.0f}},
      {"four equal control points", 1.0f, {p, p, p, p}, {0.0f}},
      {"equal key times", 1.0f, {p, p * 2.0f, p * 3.0f}, {0.0f, 0.5f, 0.5f}},
  };
  const SbRotation keys[2] = {SbRotation::identity(), SbRotation(SbVec3f(0, 1, 0), 2.0f)};
  double clock = 1000.0;
  for (const Case & c : cases) {
    SCOPED_TRACE(c.what);
    syncs = 0;
    engine->duration = c.duration;
    engine->controlpoint.setValues(0, int(c.points.size()), c.points.data());
    engine->controlpoint.setNum(int(c.points.size()));
    engine->orientation.setValues(0, 2, keys);
    engine->orientationTime.setValues(0, int(c.keyTimes.size()), c.keyTimes.data());
    engine->orientationTime.setNum(int(c.keyTimes.size()));
    engine->on = TRUE;
    for (int tick = 0; tick < 3; ++tick) {
      // The clock moves on across cases. Three ticks span 0.8 seconds from the first read, so a
      // one second run is still going while a run without a positive duration is over.
      clock += 0.4;
      EXPECT_TRUE(finite(pointAt(clock)));
      const SbVec3f t = tangent.getValue();
      EXPECT_TRUE(std::isfinite(t[0]) && std::isfinite(t[1]) && std::isfinite(t[2]));
      float q[4];
      orientation.getValue().getValue(q[0], q[1], q[2], q[3]);
      for (float component : q) EXPECT_TRUE(std::isfinite(component));
    }
    if (c.duration <= 0.0f) {
      EXPECT_FALSE(engine->on.getValue());
      EXPECT_EQ(syncs, 1);
    }
    // Equal points give a polygon of length zero, so there is no length to take shares of; the
    // times must be 0, not the result of 0 / 0.
    if (c.points.size() == 4 && c.points[0] == c.points[1]) {
      for (int i = 0; i < engine->orientationTime.getNum(); ++i) EXPECT_EQ(engine->orientationTime[i], 0.0f);
    }
    // Switches off before the next case changes the inputs, so each case begins with its own
    // start.
    engine->on = FALSE;
  }
}

} // namespace
