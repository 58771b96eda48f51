/*
 * Passes construction on to SoDelayQueueSensor and adds no behaviour of its own.
 */
#include <Inventor/sensors/SoOneShotSensor.h>

SoOneShotSensor::SoOneShotSensor() = default;

SoOneShotSensor::SoOneShotSensor(SoSensorCB * func, void * data) : SoDelayQueueSensor(func, data) {}

SoOneShotSensor::~SoOneShotSensor() = default;
