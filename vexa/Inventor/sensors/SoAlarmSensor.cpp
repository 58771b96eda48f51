/*
 * Keeps an alarm out of the timer queue until it has a time: both setters go through setTime,
 * which sets the flag that schedule checks.
 */
#include <Inventor/sensors/SoAlarmSensor.h>

#include <Inventor/errors/SoDebugError.h>

SoAlarmSensor::SoAlarmSensor() : timeSet(FALSE) {}

SoAlarmSensor::SoAlarmSensor(SoSensorCB * func, void * data) : SoTimerQueueSensor(func, data), timeSet(FALSE) {}

SoAlarmSensor::~SoAlarmSensor() = default;

void
SoAlarmSensor::setTime(const SbTime & absTime)
{
  // Never cleared again, so a later schedule reuses the last time.
  timeSet = TRUE;
  setTriggerTime(absTime);
}

void
SoAlarmSensor::setTimeFromNow(const SbTime & relTime)
{
  setTime(SbTime::getTimeOfDay() + relTime);
}

void
SoAlarmSensor::schedule()
{
  if (!timeSet) {
    SoDebugError::postWarning("SoAlarmSensor::schedule",
                              "the alarm time was never set; the alarm is not scheduled");
    return;
  }
  SoTimerQueueSensor::schedule();
}
