/*
 * Shuts the database down while a one-shot, a timer and a field sensor are still active, then
 * initialises it again and checks that it starts from fresh defaults. The two halves share one
 * test because the second needs the state that finish leaves behind.
 */
#include "../SensorTestSupport.h"

#include <Inventor/SoDB.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/sensors/SoFieldSensor.h>
#include <Inventor/sensors/SoOneShotSensor.h>
#include <Inventor/sensors/SoSensorManager.h>
#include <Inventor/sensors/SoTimerSensor.h>

#include <gtest/gtest.h>

namespace {

void
countCall(void * data, SoSensor *)
{
  ++*static_cast<int *>(data);
}

TEST(SensorShutdown, FinishStopsTheUpdaterEmptiesTheQueuesAndInitStartsOver)
{
  SoSensorManager * manager = SoDB::getSensorManager();
  SbTime due;
  ASSERT_TRUE(manager->isTimerSensorPending(due));

  SoOneShotSensor oneShot;
  SoTimerSensor timer;
  int runs = 0;
  int deaths = 0;
  SoFieldSensor watcher(&countCall, &runs);
  watcher.setDeleteCallback(&countCall, &deaths);
  oneShot.schedule();
  timer.schedule();
  watcher.attach(SoDB::getGlobalField("realTime"));
  SoDB::setRealTimeInterval(SbTime(0.5));

  SoDB::finish();
  EXPECT_FALSE(manager->isDelaySensorPending());
  EXPECT_FALSE(manager->isTimerSensorPending(due));
  EXPECT_FALSE(oneShot.isScheduled());
  EXPECT_FALSE(timer.isScheduled());
  EXPECT_EQ(SoDB::getGlobalField("realTime"), nullptr);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(watcher.getAttachedField(), nullptr);
  // The watcher learns of the field's end through its delete callback, so the ordinary callback
  // must not have run.
  EXPECT_EQ(runs, 0);

  // The clock is set before init, which takes realTime from it. The first update is due at 2000 +
  // 1/12, about 2000.083, so advancing by 0.1 makes it due.
  TestClock clock(2000.0);
  SoDB::init();
  SoSFTime * realTime = static_cast<SoSFTime *>(SoDB::getGlobalField("realTime"));
  ASSERT_NE(realTime, nullptr);
  EXPECT_EQ(realTime->getValue(), SbTime(2000.0));
  EXPECT_EQ(SoDB::getRealTimeInterval(), SbTime(1.0 / 12.0));
  ASSERT_TRUE(manager->isTimerSensorPending(due));
  EXPECT_EQ(due, SbTime(2000.0) + SbTime(1.0 / 12.0));
  clock.advance(0.1);
  manager->processTimerQueue();
  EXPECT_EQ(realTime->getValue(), SbTime(2000.1));
}

} // namespace
