/*
 * Checks the global "realTime" field, the updater that copies the clock into it at a set interval,
 * and the rules for creating global fields. The fixture turns the updater on under a settable
 * clock and counts changes of the field with a field sensor. Tests move the clock by hand, then
 * process the timer queue, which sets the field, and the delay queue, which runs the counting
 * sensor. The updater and its interval are global, so the teardown puts both back.
 */
#include "SensorTestSupport.h"

#include <Inventor/SoDB.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/misc/SoGlobalField.h>
#include <Inventor/sensors/SoFieldSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

namespace {

// The queue tests of this program account for every sensor in the queues,
// so the "realTime" updater runs only in the tests below that turn it on.
class RealTimeUpdaterOff : public ::testing::Environment {
public:
  void SetUp() override { SoDB::enableRealTimeSensor(FALSE); }
};

// Registration happens during static initialization, before the tests start. The test framework
// takes ownership of the object, so it is not deleted here.
const ::testing::Environment * const realTimeUpdaterOff =
    ::testing::AddGlobalTestEnvironment(new RealTimeUpdaterOff);

SoSFTime *
realTimeField()
{
  // The cast does not check the type; the fixture's setup does so before a test uses the value.
  return static_cast<SoSFTime *>(SoDB::getGlobalField("realTime"));
}

void
countRun(void * data, SoSensor *)
{
  ++*static_cast<int *>(data);
}

class RealTime : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_NE(realTimeField(), nullptr);
    ASSERT_EQ(realTimeField()->getTypeId(), SoSFTime::getClassTypeId());
    // Starting the updater already sets the field, so the watcher is attached after it and the
    // count begins at 0.
    SoDB::enableRealTimeSensor(TRUE);
    watcher.attach(realTimeField());
  }
  void TearDown() override
  {
    watcher.detach();
    SoDB::setRealTimeInterval(SbTime(1.0 / 12.0));
    SoDB::enableRealTimeSensor(FALSE);
  }

  // Advances the clock by seconds, processes the timer and delay queues and
  // answers "realTime".
  SbTime after(double seconds)
  {
    clock.advance(seconds);
    // The timer queue goes first because the field change it makes is what schedules the watcher.
    // In the other order, updates would lag one call behind.
    manager->processTimerQueue();
    manager->processDelayQueue(FALSE);
    return realTimeField()->getValue();
  }

  SoSensorManager * manager = SoDB::getSensorManager();
  TestClock clock{1000.0};
  int updates = 0;
  SoFieldSensor watcher{&countRun, &updates};
};

TEST_F(RealTime, FollowsTheClockWhenItsTimerIsDue)
{
  EXPECT_EQ(manager, SoSensorManager::getInstance());
  EXPECT_EQ(SoDB::getRealTimeInterval(), SbTime(1.0 / 12.0));
  // Starting the updater brings the field to the clock's time.
  EXPECT_EQ(realTimeField()->getValue(), SbTime(1000.0));
  struct Step {
    double advance;
    double expected;
  };
  // The interval is about 0.0833 s, so the first update is due near 1000.083. At 1000.05 nothing
  // happens; at 1000.1 the field takes the clock's time, not the due time. The next update is due
  // near 1000.167, so 1000.15 is too early and 1000.17 is not. The last step passes many due times
  // but gives one update.
  const Step steps[] = {{0.05, 1000.0}, {0.05, 1000.1}, {0.05, 1000.1}, {0.02, 1000.17}, {1.0, 1001.17}};
  int expectedUpdates = 0;
  double previous = 1000.0;
  for (const Step & step : steps) {
    SCOPED_TRACE(step.expected);
    EXPECT_EQ(after(step.advance), SbTime(step.expected));
    // Both values come from the same literals, so comparing doubles exactly is sound here.
    if (step.expected != previous) ++expectedUpdates;
    previous = step.expected;
    // Each update is an ordinary field change.
    EXPECT_EQ(updates, expectedUpdates);
  }
}

TEST_F(RealTime, ASlaveShowsTheNewTime)
{
  SoSFTime slave;
  ASSERT_TRUE(slave.connectFrom(realTimeField()));
  after(0.5);
  EXPECT_EQ(slave.getValue(), SbTime(1000.5));
}

TEST_F(RealTime, DisabledItStandsStillAndEnabledAgainItCatchesUp)
{
  SoDB::enableRealTimeSensor(FALSE);
  SbTime due;
  EXPECT_FALSE(manager->isTimerSensorPending(due));
  EXPECT_EQ(after(1.0), SbTime(1000.0));
  SoDB::enableRealTimeSensor(TRUE);
  // Enabling sets the field directly, with no queue processed in between, and the next due time
  // counts from this moment.
  EXPECT_EQ(realTimeField()->getValue(), SbTime(1001.0));
  ASSERT_TRUE(manager->isTimerSensorPending(due));
  EXPECT_EQ(due, SbTime(1001.0) + SbTime(1.0 / 12.0));
  // Enabling a running updater changes nothing.
  SoDB::enableRealTimeSensor(TRUE);
  EXPECT_EQ(after(0.05), SbTime(1001.0));
  EXPECT_EQ(after(0.05), SbTime(1001.1));
}

TEST_F(RealTime, ANewClockMovesItAtOnceAndTheTimerStartsOverFromThere)
{
  clock.jumpTo(5000.0);
  // Installing a clock moves the field at once, but the watcher still waits for the delay queue.
  EXPECT_EQ(realTimeField()->getValue(), SbTime(5000.0));
  manager->processDelayQueue(FALSE);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(after(0.05), SbTime(5000.0));
  EXPECT_EQ(after(0.05), SbTime(5000.1));
  // A stopped updater leaves it alone.
  SoDB::enableRealTimeSensor(FALSE);
  clock.jumpTo(6000.0);
  EXPECT_EQ(realTimeField()->getValue(), SbTime(5000.1));
}

TEST_F(RealTime, TheIntervalSetsTheStepAndZeroStopsIt)
{
  SoDB::setRealTimeInterval(SbTime(0.5));
  EXPECT_EQ(SoDB::getRealTimeInterval(), SbTime(0.5));
  EXPECT_EQ(after(0.4), SbTime(1000.0));
  // The update was due at 1000.5, and the field shows the clock's 1000.6.
  EXPECT_EQ(after(0.2), SbTime(1000.6));

  SoDB::setRealTimeInterval(SbTime::zero());
  SbTime due;
  EXPECT_FALSE(manager->isTimerSensorPending(due));
  EXPECT_EQ(after(1.0), SbTime(1000.6));

  SoDB::setRealTimeInterval(SbTime(1.0 / 12.0));
  // A positive interval starts the stopped updater again and brings the field up to date,
  // including the second that passed while it stood still.
  EXPECT_EQ(realTimeField()->getValue(), SbTime(1001.6));
  {
    DebugErrorCapture errors;
    SoDB::setRealTimeInterval(SbTime(-1.0));
    EXPECT_TRUE(errors.onlyFrom("SoDB::setRealTimeInterval")) << errors.describe();
  }
  EXPECT_EQ(SoDB::getRealTimeInterval(), SbTime(1.0 / 12.0));
  // The refused interval did not disturb the running timer, which was due about 0.083 s after
  // 1001.6.
  EXPECT_EQ(after(0.1), SbTime(1001.7));
}

TEST(GlobalFields, OneFieldPerNameAndType)
{
  SoField * first = SoDB::createGlobalField("globalFieldsTest", SoSFFloat::getClassTypeId());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getTypeId(), SoSFFloat::getClassTypeId());
  EXPECT_TRUE(first->getContainer()->isOfType(SoGlobalField::getClassTypeId()));
  SbName name;
  EXPECT_TRUE(first->getContainer()->getFieldName(first, name));
  EXPECT_EQ(name, SbName("globalFieldsTest"));
  EXPECT_EQ(first->getContainer()->getField("globalFieldsTest"), first);
  // Asking again with the same name and type answers the existing field and not a second one.
  EXPECT_EQ(SoDB::createGlobalField("globalFieldsTest", SoSFFloat::getClassTypeId()), first);
  EXPECT_EQ(SoDB::getGlobalField("globalFieldsTest"), first);
  EXPECT_EQ(SoDB::getGlobalField("noSuchGlobalField"), nullptr);

  struct Bad {
    const char * name;
    SoType type;
  };
  // In turn: a name already taken by another type, the bad type, the abstract field class, a type
  // that is no field, and an empty name. Each must answer null and post exactly one error.
  const Bad bad[] = {
      {"globalFieldsTest", SoSFTime::getClassTypeId()},
      {"globalFieldsOther", SoType::badType()},
      {"globalFieldsOther", SoField::getClassTypeId()},
      {"globalFieldsOther", SoGlobalField::getClassTypeId()},
      {"", SoSFFloat::getClassTypeId()},
  };
  for (const Bad & b : bad) {
    SCOPED_TRACE(b.name);
    DebugErrorCapture errors;
    EXPECT_EQ(SoDB::createGlobalField(b.name, b.type), nullptr);
    EXPECT_EQ(errors.count(), 1) << errors.describe();
  }
  // The failed requests must not leave an entry behind under the new name.
  EXPECT_EQ(SoDB::getGlobalField("globalFieldsOther"), nullptr);
}

} // namespace
