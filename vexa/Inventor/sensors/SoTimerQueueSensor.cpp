/*
 * Stores the trigger time and leaves queueing to the sensor manager, which sets the scheduled flag
 * after construction.
 */
#include <Inventor/sensors/SoTimerQueueSensor.h>

#include <Inventor/sensors/SoSensorManager.h>

SoTimerQueueSensor::SoTimerQueueSensor() : scheduled(FALSE) {}

SoTimerQueueSensor::SoTimerQueueSensor(SoSensorCB * func, void * data)
    : SoSensor(func, data), scheduled(FALSE)
{
}

SoTimerQueueSensor::~SoTimerQueueSensor()
{
  // Qualified because the parts of derived classes are already destroyed here.
  SoTimerQueueSensor::unschedule();
}

void
SoTimerQueueSensor::schedule()
{
  SoSensorManager::getInstance()->insertTimerSensor(this);
}

void
SoTimerQueueSensor::unschedule()
{
  SoSensorManager::getInstance()->removeTimerSensor(this);
}

SbBool
SoTimerQueueSensor::isScheduled() const
{
  return scheduled;
}

void
SoTimerQueueSensor::setTriggerTime(const SbTime & time)
{
  if (!scheduled) {
    triggerTime = time;
    return;
  }
  // The queue keeps its own copy of the time as sort key, so the sensor must leave and re-enter to
  // be sorted by the new one.
  SoSensorManager * manager = SoSensorManager::getInstance();
  manager->removeTimerSensor(this);
  triggerTime = time;
  manager->insertTimerSensor(this);
}

void
SoTimerQueueSensor::clockChanged(const SbTime &)
{
}
