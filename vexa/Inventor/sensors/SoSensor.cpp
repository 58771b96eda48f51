/*
 * Keeps a callback with its data and runs it for derived sensors, whose schedule() and
 * unschedule() do the queueing.
 */
#include <Inventor/sensors/SoSensor.h>

#include <Inventor/sensors/SoSensorManager.h>

SoSensor::SoSensor() : func(nullptr), funcData(nullptr) {}

SoSensor::SoSensor(SoSensorCB * callbackFunction, void * callbackData)
    : func(callbackFunction), funcData(callbackData)
{
}

SoSensor::~SoSensor() = default;

void
SoSensor::trigger()
{
  // Done first, so a schedule() made inside the callback is not undone.
  unschedule();
  invokeCallback();
}

void
SoSensor::invokeCallback()
{
  if (func) func(funcData, this);
}

void
SoSensor::initClass()
{
  SoSensorManager::getInstance();
}
