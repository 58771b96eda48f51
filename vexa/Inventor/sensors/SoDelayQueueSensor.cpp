/*
 * Sends a scheduled sensor one of two ways: priority 0 triggers inside schedule itself, while
 * idle-only sensors and other priorities go to the sensor manager's queue. The depth counter is
 * shared by all immediate sensors, so it also bounds chains that run through several of them.
 */
#include <Inventor/sensors/SoDelayQueueSensor.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/sensors/SoSensorManager.h>

namespace {

// Immediate sensors run inside schedule(), so one whose callback schedules
// it again (directly or through others) would recurse without end.
constexpr int maxImmediateDepth = 64;
int immediateDepth = 0;

} // namespace

SoDelayQueueSensor::SoDelayQueueSensor() : priority(getDefaultPriority()), scheduled(FALSE) {}

SoDelayQueueSensor::SoDelayQueueSensor(SoSensorCB * func, void * data)
    : SoSensor(func, data), priority(getDefaultPriority()), scheduled(FALSE)
{
}

SoDelayQueueSensor::~SoDelayQueueSensor()
{
  SoDelayQueueSensor::unschedule();
}

void
SoDelayQueueSensor::setPriority(uint32_t pri)
{
  if (pri == priority) return;
  if (!isScheduled()) {
    priority = pri;
    return;
  }
  // Leaves the queue under the old priority and enters under the new one. A change to 0 therefore
  // runs a waiting sensor here, unless it is idle-only.
  unschedule();
  priority = pri;
  schedule();
}

void
SoDelayQueueSensor::schedule()
{
  if (priority == 0 && !isIdleOnly()) {
    runImmediately();
    return;
  }
  SoSensorManager::getInstance()->insertDelaySensor(this);
}

void
SoDelayQueueSensor::unschedule()
{
  SoSensorManager::getInstance()->removeDelaySensor(this);
}

SbBool
SoDelayQueueSensor::isScheduled() const
{
  return scheduled;
}

SbBool
SoDelayQueueSensor::isIdleOnly() const
{
  return FALSE;
}

void
SoDelayQueueSensor::runImmediately()
{
  if (immediateDepth >= maxImmediateDepth) {
    SoDebugError::post("SoDelayQueueSensor::schedule",
                       "immediate sensors scheduled each other %d levels deep; "
                       "this run is dropped to end the recursion",
                       maxImmediateDepth);
    return;
  }
  ++immediateDepth;
  // The callback may delete this sensor, so no member is touched after it.
  trigger();
  --immediateDepth;
}
