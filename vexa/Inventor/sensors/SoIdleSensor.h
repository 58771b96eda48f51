#ifndef VEXA_SOIDLESENSOR_H
#define VEXA_SOIDLESENSOR_H

#include <Inventor/sensors/SoDelayQueueSensor.h>

// Runs only when the delay queue is processed as idle, after the sensors
// that are not idle-only. Priority 0 does not make it immediate.
class VEXA_DLL_API SoIdleSensor : public SoDelayQueueSensor {
public:
  SoIdleSensor();
  SoIdleSensor(SoSensorCB * func, void * data);
  ~SoIdleSensor() override;

  SbBool isIdleOnly() const override;
};

#endif
