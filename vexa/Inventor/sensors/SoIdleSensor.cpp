/*
 * Answers TRUE to isIdleOnly, which makes schedule() queue the sensor even at priority 0.
 */
#include <Inventor/sensors/SoIdleSensor.h>

SoIdleSensor::SoIdleSensor() = default;

SoIdleSensor::SoIdleSensor(SoSensorCB * func, void * data) : SoDelayQueueSensor(func, data) {}

SoIdleSensor::~SoIdleSensor() = default;

SbBool
SoIdleSensor::isIdleOnly() const
{
  return TRUE;
}
