/*
 * Checks how timers and alarms are ordered, fired and scheduled again, and what a change of clock
 * does to them. The fixture's clock starts at 1000 and moves only when told to; a pass over the
 * timer queue then runs what is due, and a log keeps the names and times of the runs. Timers fire
 * on a grid of base time plus whole intervals, while alarms fire once at an absolute time. All
 * tests share one manager, so sensors must be out of its queue when a test ends.
 */
#include "SensorTestSupport.h"

#include <Inventor/sensors/SoAlarmSensor.h>
#include <Inventor/sensors/SoSensorManager.h>
#include <Inventor/sensors/SoTimerSensor.h>

#include <gtest/gtest.h>

#include <chrono>

typedef std::vector<std::string> Calls;

class TimerQueue : public ::testing::Test {
protected:
  void TearDown() override
  {
    SbTime due;
    // Sensors local to a test are destroyed before this check, so it also shows that a scheduled
    // sensor leaves the queue when it dies.
    EXPECT_FALSE(manager->isTimerSensorPending(due));
  }

  // Advances the clock to t and processes the timer queue once.
  void processAt(double t)
  {
    // The clock is advanced by the difference and not set with jumpTo, because installing a clock
    // again would give running timers a new base.
    clock.advance(t - clock.time().getValue());
    manager->processTimerQueue();
  }

  TestClock clock{1000.0};
  SoSensorManager * manager = SoSensorManager::getInstance();
  CallLog log;
};

TEST_F(TimerQueue, TimerFiresOnTheGridOfItsScheduleTimeSkippingMissedFirings)
{
  SoTimerSensor timer;
  EXPECT_EQ(timer.getInterval(), SbTime(1.0 / 30.0));
  timer.setInterval(SbTime(1.0));
  log.watch(timer, "timer");
  timer.schedule();
  // Without a base time of its own, the timer takes the time of scheduling, and the first firing
  // comes one interval later.
  EXPECT_EQ(timer.getBaseTime(), SbTime(1000.0));
  EXPECT_EQ(timer.getTriggerTime(), SbTime(1001.0));

  processAt(1000.5);
  EXPECT_TRUE(log.calls.empty());
  processAt(1001.0);
  EXPECT_EQ(log.times, std::vector<SbTime>{SbTime(1001.0)});
  EXPECT_EQ(timer.getTriggerTime(), SbTime(1002.0));

  // Three firings were missed; one runs and the grid goes on.
  processAt(1004.5);
  // At 1004.5 the firings of 1002, 1003 and 1004 are all past. They collapse into one run, and the
  // next firing is the first grid time still ahead, 1005.
  EXPECT_EQ(log.calls.size(), 2u);
  EXPECT_EQ(timer.getTriggerTime(), SbTime(1005.0));
  manager->processTimerQueue();
  EXPECT_EQ(log.calls.size(), 2u);

  // Triggering by hand runs the callback and keeps the timer on its grid.
  timer.trigger();
  EXPECT_EQ(log.calls.size(), 3u);
  EXPECT_TRUE(timer.isScheduled());
  EXPECT_EQ(timer.getTriggerTime(), SbTime(1005.0));
  EXPECT_EQ(timer.getBaseTime(), SbTime(1000.0));
}

TEST_F(TimerQueue, ExplicitBaseTimeIsKeptAndOtherwiseEachScheduleTakesANewBase)
{
  SoTimerSensor based, unbased;
  based.setInterval(SbTime(1.0));
  unbased.setInterval(SbTime(1.0));
  based.setBaseTime(SbTime(1000.25));
  clock.advance(3.0);
  based.schedule();
  unbased.schedule();
  // The grid from 1000.25 has 1003.25 as its first time after 1003. The other timer starts a new
  // grid at 1003 and is due at 1004.
  EXPECT_EQ(based.getTriggerTime(), SbTime(1003.25));
  EXPECT_EQ(unbased.getTriggerTime(), SbTime(1004.0));

  based.unschedule();
  unbased.unschedule();
  clock.advance(7.5);
  based.schedule();
  unbased.schedule();
  EXPECT_EQ(based.getBaseTime(), SbTime(1000.25));
  // The clock now stands at 1010.5, so the kept grid has passed 1010.25 and goes on at 1011.25.
  EXPECT_EQ(based.getTriggerTime(), SbTime(1011.25));
  EXPECT_EQ(unbased.getBaseTime(), SbTime(1010.5));
  EXPECT_EQ(unbased.getTriggerTime(), SbTime(1011.5));

  // Changes to a running timer take effect at once.
  unbased.setInterval(SbTime(0.25));
  EXPECT_EQ(unbased.getTriggerTime(), SbTime(1010.75));
  based.setBaseTime(SbTime(1010.0));
  EXPECT_EQ(based.getTriggerTime(), SbTime(1011.0));
}

TEST_F(TimerQueue, UnscheduleOrDeleteInsideTheCallbackStopsTheTimer)
{
  SoTimerSensor unscheduling;
  // Allocated on the heap because its callback deletes it. After the first pass the pointer must
  // not be used.
  SoTimerSensor * deleting = new SoTimerSensor;
  log.watch(unscheduling, "unscheduling", [](SoSensor * s) { s->unschedule(); });
  log.watch(*deleting, "deleting", [](SoSensor * s) { delete s; });
  unscheduling.schedule();
  deleting->schedule();

  processAt(1001.0);
  processAt(1002.0);
  processAt(1100.0);
  // One run each, although the later passes come long after the default interval has gone by
  // again.
  EXPECT_EQ(log.calls, (Calls{"unscheduling", "deleting"}));
  EXPECT_FALSE(unscheduling.isScheduled());
}

TEST_F(TimerQueue, IntervalNotAboveZeroIsDueOncePerPass)
{
  // Such a timer is due at any time, so a pass has to run it just once or it would not end. The
  // clock stands still here; three passes give three runs.
  for (const double interval : {0.0, -1.0}) {
    SCOPED_TRACE(interval);
    // Declared before the timer, so the log outlives the sensor that points to it.
    CallLog runs;
    SoTimerSensor timer;
    timer.setInterval(SbTime(interval));
    runs.watch(timer, "timer");
    timer.schedule();
    for (int pass = 0; pass < 3; ++pass) manager->processTimerQueue();
    EXPECT_EQ(runs.calls.size(), 3u);
    EXPECT_TRUE(timer.isScheduled());
  }
}

TEST_F(TimerQueue, TimersAndAlarmsRunInOrderOfDueTimeAtOrAfterIt)
{
  SoAlarmSensor at1003, at1001, at1002;
  SoTimerSensor every2;
  every2.setInterval(SbTime(2.0));
  log.watch(at1003, "at1003");
  log.watch(at1001, "at1001");
  log.watch(at1002, "at1002");
  log.watch(every2, "every2");
  at1003.setTime(SbTime(1003.0));
  at1003.schedule();
  every2.schedule();
  at1001.setTime(SbTime(1001.0));
  at1001.schedule();
  at1002.setTime(SbTime(1002.0));
  at1002.schedule();

  // One millisecond before the first alarm nothing runs; the next pass shows that the exact due
  // time is enough.
  processAt(1000.999);
  EXPECT_TRUE(log.calls.empty());
  processAt(1001.0);
  EXPECT_EQ(log.calls, Calls{"at1001"});
  EXPECT_FALSE(at1001.isScheduled());
  processAt(1005.0);
  // The timer was scheduled before the alarm due at the same time.
  EXPECT_EQ(log.calls, (Calls{"at1001", "every2", "at1002", "at1003"}));
  // The pass at 1005 ran the timer once for both 1002 and 1004, so its next firing is at 1006.
  processAt(1006.0);
  EXPECT_EQ(log.calls, (Calls{"at1001", "every2", "at1002", "at1003", "every2"}));
  every2.unschedule();
}

TEST_F(TimerQueue, AlarmTimes)
{
  SoAlarmSensor early, late;
  log.watch(early, "early");
  log.watch(late, "late");
  late.setTimeFromNow(SbTime(5.0));
  EXPECT_EQ(late.getTime(), SbTime(1005.0));
  early.setTime(SbTime(1010.0));
  early.schedule();
  late.schedule();
  // Changing the time of a scheduled alarm moves it within the queue: from 1010 to 1003, which
  // puts it ahead of the alarm at 1005.
  early.setTime(SbTime(1003.0));
  EXPECT_EQ(early.getTriggerTime(), SbTime(1003.0));
  processAt(1020.0);
  EXPECT_EQ(log.calls, (Calls{"early", "late"}));

  PostedMessages messages;
  SoAlarmSensor unset;
  unset.schedule();
  // An alarm that was never given a time is not queued; it posts a warning instead.
  EXPECT_FALSE(unset.isScheduled());
  EXPECT_EQ(messages.posted, Calls{"warning SoAlarmSensor::schedule"});
}

TEST_F(TimerQueue, PendingTimeIsTheEarliest)
{
  SbTime due;
  EXPECT_FALSE(manager->isTimerSensorPending(due));
  SoTimerSensor timer;
  SoAlarmSensor soon, later;
  timer.setInterval(SbTime(1.0));
  timer.schedule();
  later.setTime(SbTime(1003.0));
  later.schedule();
  soon.setTime(SbTime(1000.5));
  soon.schedule();
  ASSERT_TRUE(manager->isTimerSensorPending(due));
  EXPECT_EQ(due, SbTime(1000.5));
  processAt(1000.6);
  ASSERT_TRUE(manager->isTimerSensorPending(due));
  // The alarm at 1000.5 has run and left the queue, so the timer's first firing at 1001 comes
  // next, ahead of the alarm at 1003.
  EXPECT_EQ(due, SbTime(1001.0));
  timer.unschedule();
  later.unschedule();
}

namespace {

// The wall clock at microsecond resolution, as the real clock reads it.
double
wallSeconds()
{
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(since).count()) * 1e-6;
}

struct ClockChange {
  int calls = 0;
  SbTime seen;
  static void record(void * data)
  {
    ClockChange * change = static_cast<ClockChange *>(data);
    ++change->calls;
    // Reading the time inside the callback shows that the new clock is already in force when the
    // callbacks run.
    change->seen = SbTime::getTimeOfDay();
  }
};

} // namespace

TEST_F(TimerQueue, ReplacingTheClockRebasesTimersButNotAlarms)
{
  ClockChange change;
  manager->addClockChangeCallback(&ClockChange::record, &change);
  // The same function and data are added twice on purpose; the single call counted below shows
  // that the pair is kept once.
  manager->addClockChangeCallback(&ClockChange::record, &change);
  SoTimerSensor unbased, based;
  SoAlarmSensor alarm;
  unbased.setInterval(SbTime(2.0));
  based.setInterval(SbTime(1.0));
  based.setBaseTime(SbTime(10.5));
  alarm.setTime(SbTime(1500.0));
  unbased.schedule();
  based.schedule();
  alarm.schedule();
  EXPECT_EQ(unbased.getTriggerTime(), SbTime(1002.0));
  EXPECT_EQ(based.getTriggerTime(), SbTime(1000.5));

  clock.jumpTo(5000.0);
  EXPECT_EQ(unbased.getBaseTime(), SbTime(5000.0));
  // The timer without a base of its own starts over at 5000. The one based on 10.5 stays on its
  // half-second grid and is next due at 5000.5. The alarm keeps 1500 although that is now past,
  // and does not fire since no pass is made.
  EXPECT_EQ(unbased.getTriggerTime(), SbTime(5002.0));
  EXPECT_EQ(based.getBaseTime(), SbTime(10.5));
  EXPECT_EQ(based.getTriggerTime(), SbTime(5000.5));
  EXPECT_EQ(alarm.getTriggerTime(), SbTime(1500.0));
  EXPECT_EQ(change.calls, 1);
  EXPECT_EQ(change.seen, SbTime(5000.0));

  // Back to the wall clock.
  manager->removeClockChangeCallback(&ClockChange::record, &change);
  // Readings before and after the switch bracket the new base time. The due time must lie 2 s
  // after a moment between them, with 1 s of slack on either side.
  const double before = wallSeconds();
  SbTime::setClockFunction(nullptr, nullptr);
  const double after = wallSeconds();
  EXPECT_GE(unbased.getTriggerTime().getValue(), before + 2.0 - 1.0);
  EXPECT_LE(unbased.getTriggerTime().getValue(), after + 2.0 + 1.0);
  // One removal was enough to silence the callback, so the switch back to the wall clock is not
  // counted.
  EXPECT_EQ(change.calls, 1);
}
