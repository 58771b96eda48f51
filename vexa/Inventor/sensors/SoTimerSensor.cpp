/*
 * Keeps a repeating timer on a fixed grid of times: starting, firing or changing it computes the
 * next grid point after the current time and queues the sensor for it.
 */
#include <Inventor/sensors/SoTimerSensor.h>

SoTimerSensor::SoTimerSensor() : interval(1.0 / 30.0), baseTimeSet(FALSE) {}

SoTimerSensor::SoTimerSensor(SoSensorCB * func, void * data)
    : SoTimerQueueSensor(func, data), interval(1.0 / 30.0), baseTimeSet(FALSE)
{
}

SoTimerSensor::~SoTimerSensor() = default;

void
SoTimerSensor::setBaseTime(const SbTime & base)
{
  baseTime = base;
  baseTimeSet = TRUE;
  if (isScheduled()) rearm(SbTime::getTimeOfDay());
}

void
SoTimerSensor::setInterval(const SbTime & newInterval)
{
  interval = newInterval;
  if (isScheduled()) rearm(SbTime::getTimeOfDay());
}

void
SoTimerSensor::schedule()
{
  if (isScheduled()) return;
  const SbTime now = SbTime::getTimeOfDay();
  if (!baseTimeSet) baseTime = now;
  // The sensor is not queued yet, so this just stores the time that schedule() then inserts it
  // under.
  setTriggerTime(nextFiringAfter(now));
  SoTimerQueueSensor::schedule();
}

void
SoTimerSensor::trigger()
{
  // The manager leaves the scheduled flag set for this test; triggering an idle timer by hand does
  // not start it.
  if (isScheduled()) rearm(SbTime::getTimeOfDay());
  invokeCallback();
}

void
SoTimerSensor::clockChanged(const SbTime & now)
{
  if (!baseTimeSet) baseTime = now;
  rearm(now);
}

SbTime
SoTimerSensor::nextFiringAfter(const SbTime & time) const
{
  // Due again at once; the queue's one-run-per-pass rule keeps this from looping.
  if (interval <= SbTime::zero()) return time;
  if (time < baseTime) return baseTime + interval;
  // With base 10 and interval 3, time 17 gives 17 - 1 + 3 = 19; time 16, itself on the grid, also
  // gives 19.
  return time - (time - baseTime) % interval + interval;
}

void
SoTimerSensor::rearm(const SbTime & now)
{
  setTriggerTime(nextFiringAfter(now));
}
