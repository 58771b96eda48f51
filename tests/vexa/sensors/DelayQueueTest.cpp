/*
 * Exercises the sensor manager's delay and timer queues through real sensors: order of runs,
 * rescheduling, deletion, idle passes, immediate runs and the manager's own settings. Sensors
 * report to a log by name, and the tests compare that log after calling the process functions by
 * hand, so no event loop is involved. The manager is one shared instance, so a test that changes
 * its callback or timeout has to restore it before it ends. The argument of processDelayQueue
 * tells whether the pass counts as idle.
 */
#include "SensorTestSupport.h"

#include <Inventor/sensors/SoAlarmSensor.h>
#include <Inventor/sensors/SoIdleSensor.h>
#include <Inventor/sensors/SoOneShotSensor.h>
#include <Inventor/sensors/SoSensorManager.h>
#include <Inventor/sensors/SoTimerSensor.h>

#include <gtest/gtest.h>

#include <memory>

// Names in the order they were logged; also used for the posted messages.
typedef std::vector<std::string> Calls;

class DelayQueue : public ::testing::Test {
protected:
  // Every test leaves the queues empty: sensors that go out of scope must
  // have taken themselves out.
  void TearDown() override
  {
    EXPECT_FALSE(manager->isDelaySensorPending());
    // Receives the time of the next timer, which is not looked at here.
    SbTime due;
    EXPECT_FALSE(manager->isTimerSensorPending(due));
  }

  SoSensorManager * manager = SoSensorManager::getInstance();
  // As a fixture member the log outlives the sensors that are local to a test body.
  CallLog log;
};

TEST_F(DelayQueue, LowerPrioritiesFirstEqualOnesInSchedulingOrderZeroAtOnce)
{
  struct Named {
    const char * name;
    uint32_t priority;
  };
  // Scheduled in this order, z runs at once for its priority 0. The pass then takes d (1), b and e
  // (5, in scheduling order), and a and c (100).
  const Named order[] = {{"a", 100}, {"b", 5}, {"z", 0}, {"c", 100}, {"d", 1}, {"e", 5}};
  // Held by pointer so that the sensors keep their addresses while the vector grows.
  std::vector<std::unique_ptr<SoOneShotSensor>> sensors;
  for (const Named & n : order) {
    sensors.emplace_back(new SoOneShotSensor);
    EXPECT_EQ(sensors.back()->getPriority(), SoDelayQueueSensor::getDefaultPriority());
    sensors.back()->setPriority(n.priority);
    log.watch(*sensors.back(), n.name);
  }
  for (auto & s : sensors) s->schedule();
  EXPECT_EQ(log.calls, Calls{"z"});
  EXPECT_FALSE(sensors[2]->isScheduled());
  EXPECT_TRUE(sensors[0]->isScheduled());

  manager->processDelayQueue(FALSE);
  EXPECT_EQ(log.calls, (Calls{"z", "d", "b", "e", "a", "c"}));
  for (auto & s : sensors) EXPECT_FALSE(s->isScheduled());
}

TEST_F(DelayQueue, SensorScheduledTwiceRunsOnce)
{
  SoOneShotSensor once;
  log.watch(once, "once");
  once.schedule();
  once.schedule();
  manager->processDelayQueue(FALSE);
  // A second pass shows that the second schedule() left no extra entry behind.
  manager->processDelayQueue(FALSE);
  EXPECT_EQ(log.calls, Calls{"once"});
}

TEST_F(DelayQueue, SensorsScheduledDuringAPassWaitForTheNextOne)
{
  SoOneShotSensor late, again;
  // Priority 1 puts late ahead of again, yet it must not slip into the pass that is already
  // running.
  late.setPriority(1);
  log.watch(late, "late");
  log.watch(again, "again", [&](SoSensor * self) {
    late.schedule();
    self->schedule();
  });
  again.schedule();

  manager->processDelayQueue(TRUE);
  EXPECT_EQ(log.calls, Calls{"again"});
  EXPECT_TRUE(manager->isDelaySensorPending());

  manager->processDelayQueue(TRUE);
  EXPECT_EQ(log.calls, (Calls{"again", "late", "again"}));
  // The second run of again has queued both sensors once more.
  again.unschedule();
  late.unschedule();
}

TEST_F(DelayQueue, SensorsDeletedInACallback)
{
  // One deletes itself, one deletes a sensor that would have run after it.
  SoOneShotSensor * self = new SoOneShotSensor;
  SoOneShotSensor * victim = new SoOneShotSensor;
  SoOneShotSensor survivor;
  SoOneShotSensor killer;
  // After this callback the sensor is gone, so the queue must not touch it again once the call
  // returns.
  log.watch(*self, "self", [](SoSensor * s) { delete s; });
  log.watch(killer, "killer", [&](SoSensor *) { delete victim; });
  log.watch(*victim, "victim");
  log.watch(survivor, "survivor");
  // The priorities fix the run order as self, killer, victim, survivor, whatever the order of
  // scheduling. The killer therefore removes a sensor that is still waiting in the current pass.
  self->setPriority(1);
  killer.setPriority(2);
  victim->setPriority(3);
  survivor.setPriority(4);
  for (SoSensor * s : {static_cast<SoSensor *>(self), static_cast<SoSensor *>(victim),
                       static_cast<SoSensor *>(&survivor), static_cast<SoSensor *>(&killer)})
    s->schedule();

  manager->processDelayQueue(FALSE);
  EXPECT_EQ(log.calls, (Calls{"self", "killer", "survivor"}));
}

TEST_F(DelayQueue, DeletingScheduledSensorsUnschedulesThem)
{
  TestClock clock;
  SoOneShotSensor * oneShot = new SoOneShotSensor;
  SoIdleSensor * idle = new SoIdleSensor;
  SoTimerSensor * timer = new SoTimerSensor;
  SoAlarmSensor * alarm = new SoAlarmSensor;
  // An alarm needs a time before it is scheduled; one second ahead keeps it pending until the
  // clock is advanced.
  alarm->setTimeFromNow(SbTime(1.0));
  for (SoSensor * s : {static_cast<SoSensor *>(oneShot), static_cast<SoSensor *>(idle),
                       static_cast<SoSensor *>(timer), static_cast<SoSensor *>(alarm)}) {
    log.watch(*s, "deleted");
    s->schedule();
    ASSERT_TRUE(s->isScheduled());
  }
  EXPECT_TRUE(manager->isDelaySensorPending());
  delete oneShot;
  delete idle;
  delete timer;
  delete alarm;
  // Ten seconds go well past the alarm's time, so an alarm left in the queue would be due now.
  clock.advance(10.0);
  manager->processTimerQueue();
  manager->processDelayQueue(TRUE);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(DelayQueue, IdleSensorsRunOnlyInIdlePassesAfterTheOthers)
{
  SoIdleSensor idle;
  SoOneShotSensor oneShot;
  log.watch(idle, "idle");
  log.watch(oneShot, "oneShot");
  // For an idle sensor priority 0 does not mean an immediate run: the log stays empty after
  // schedule().
  idle.setPriority(0);
  idle.schedule();
  EXPECT_TRUE(log.calls.empty());
  oneShot.schedule();

  manager->processDelayQueue(FALSE);
  EXPECT_EQ(log.calls, Calls{"oneShot"});
  EXPECT_TRUE(idle.isScheduled());
  EXPECT_TRUE(manager->isDelaySensorPending());

  // Queued again so that both kinds meet in one idle pass. The idle sensor still comes last,
  // although its priority is the lower number.
  oneShot.schedule();
  manager->processDelayQueue(TRUE);
  EXPECT_EQ(log.calls, (Calls{"oneShot", "oneShot", "idle"}));
}

TEST_F(DelayQueue, TriggerRunsAtOnceAndUnscheduleCancels)
{
  SoOneShotSensor triggered, cancelled;
  log.watch(triggered, "triggered");
  log.watch(cancelled, "cancelled");
  triggered.schedule();
  cancelled.schedule();
  // Triggering also takes the sensor off the queue, so the pass below does not run it a second
  // time.
  triggered.trigger();
  EXPECT_EQ(log.calls, Calls{"triggered"});
  EXPECT_FALSE(triggered.isScheduled());
  cancelled.unschedule();
  EXPECT_FALSE(cancelled.isScheduled());
  manager->processDelayQueue(TRUE);
  EXPECT_EQ(log.calls, Calls{"triggered"});

  // A sensor without a callback runs as a no-op.
  SoOneShotSensor silent;
  silent.schedule();
  manager->processDelayQueue(FALSE);
  EXPECT_FALSE(silent.isScheduled());
}

TEST_F(DelayQueue, SetPriorityMovesAScheduledSensor)
{
  SoOneShotSensor a, b, c;
  log.watch(a, "a");
  log.watch(b, "b");
  log.watch(c, "c");
  b.setPriority(50);
  a.schedule();
  b.schedule();
  c.schedule();
  // Moves a from behind b (50) to in front of it. Setting c to 0 while it is scheduled runs it
  // inside setPriority, before any pass.
  a.setPriority(10);
  c.setPriority(0);
  EXPECT_EQ(log.calls, Calls{"c"});
  manager->processDelayQueue(FALSE);
  EXPECT_EQ(log.calls, (Calls{"c", "a", "b"}));
}

TEST_F(DelayQueue, EndlessImmediateRecursionIsCut)
{
  PostedMessages messages;
  SoOneShotSensor recursive;
  recursive.setPriority(0);
  // Each schedule() at priority 0 runs the callback inside itself, so this nests deeper with every
  // call until the sensor code stops it.
  log.watch(recursive, "recursive", [](SoSensor * self) { self->schedule(); });
  recursive.schedule();
  // The exact depth is left open: more than one run, at most 100, and a single error for the whole
  // recursion.
  EXPECT_GT(log.calls.size(), 1u);
  EXPECT_LE(log.calls.size(), 100u);
  EXPECT_EQ(messages.posted, Calls{"error SoDelayQueueSensor::schedule"});

  // Afterwards immediate sensors run as before.
  SoOneShotSensor plain;
  plain.setPriority(0);
  log.watch(plain, "plain");
  // Would fail if the nesting count stayed at its limit after the recursion was cut.
  plain.schedule();
  EXPECT_EQ(log.calls.back(), "plain");
}

namespace {

void
countChange(void * data)
{
  ++*static_cast<int *>(data);
}

} // namespace

// The running total counts changes to the queues, not calls: scheduling a twice adds one,
// unscheduling adds one, and a pass that runs both a and b adds one.
TEST_F(DelayQueue, ChangedCallbackFollowsTheQueues)
{
  int changes = 0;
  manager->setChangedCallback(&countChange, &changes);
  SoOneShotSensor a, b;
  a.schedule();
  EXPECT_EQ(changes, 1);
  a.schedule();
  EXPECT_EQ(changes, 1);
  a.unschedule();
  EXPECT_EQ(changes, 2);
  a.schedule();
  b.schedule();
  EXPECT_EQ(changes, 4);
  // One call for a whole pass, none for a pass that changes nothing.
  manager->processDelayQueue(FALSE);
  EXPECT_EQ(changes, 5);
  manager->processDelayQueue(TRUE);
  EXPECT_EQ(changes, 5);

  TestClock clock;
  SoTimerSensor timer;
  timer.schedule();
  EXPECT_EQ(changes, 6);
  clock.advance(1.0);
  // The run counts as one change. The timer repeats and stays scheduled, which is why unscheduling
  // it adds another.
  manager->processTimerQueue();
  EXPECT_EQ(changes, 7);
  timer.unschedule();
  EXPECT_EQ(changes, 8);
  // The manager outlives this test, while the counter is a local variable that its callback would
  // still write to.
  manager->setChangedCallback(nullptr, nullptr);
}

TEST_F(DelayQueue, CleanupEmptiesTheQueuesWithoutRunningAnything)
{
  TestClock clock;
  SoOneShotSensor oneShot;
  SoIdleSensor idle;
  SoTimerSensor timer;
  SoAlarmSensor alarm;
  // Due at the current time, so the alarm would run after the clock advances if cleanup() had left
  // it queued.
  alarm.setTime(clock.time());
  const std::vector<SoSensor *> all = {&oneShot, &idle, &timer, &alarm};
  for (SoSensor * s : all) {
    log.watch(*s, "ran");
    s->schedule();
  }
  manager->cleanup();
  for (SoSensor * s : all) EXPECT_FALSE(s->isScheduled());
  clock.advance(1.0);
  manager->processTimerQueue();
  manager->processDelayQueue(TRUE);
  EXPECT_TRUE(log.calls.empty());

  // The sensors can be scheduled again.
  oneShot.schedule();
  manager->processDelayQueue(FALSE);
  EXPECT_EQ(log.calls, Calls{"ran"});
}

TEST_F(DelayQueue, ManagerRefusesNullSensors)
{
  PostedMessages messages;
  // Each call must post one error naming its own method, and the expected list follows the order
  // of the calls.
  manager->insertDelaySensor(nullptr);
  manager->removeDelaySensor(nullptr);
  manager->insertTimerSensor(nullptr);
  manager->removeTimerSensor(nullptr);
  manager->addClockChangeCallback(nullptr, nullptr);
  EXPECT_EQ(messages.posted,
            (Calls{"error SoSensorManager::insertDelaySensor", "error SoSensorManager::removeDelaySensor",
                   "error SoSensorManager::insertTimerSensor", "error SoSensorManager::removeTimerSensor",
                   "error SoSensorManager::addClockChangeCallback"}));
}

TEST_F(DelayQueue, DelaySensorTimeout)
{
  EXPECT_EQ(manager->getDelaySensorTimeout(), SbTime(1.0 / 12.0));
  manager->setDelaySensorTimeout(SbTime(0.5));
  EXPECT_EQ(manager->getDelaySensorTimeout(), SbTime(0.5));
  PostedMessages messages;
  // A negative timeout is stored as zero and draws a warning.
  manager->setDelaySensorTimeout(SbTime(-1.0));
  EXPECT_EQ(manager->getDelaySensorTimeout(), SbTime::zero());
  EXPECT_EQ(messages.posted, Calls{"warning SoSensorManager::setDelaySensorTimeout"});
  // Puts back the value found at the start, for the tests that share this manager.
  manager->setDelaySensorTimeout(SbTime(1.0 / 12.0));
}
