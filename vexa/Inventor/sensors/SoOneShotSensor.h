#ifndef VEXA_SOONESHOTSENSOR_H
#define VEXA_SOONESHOTSENSOR_H

#include <Inventor/sensors/SoDelayQueueSensor.h>

// Runs once at the next delay queue pass after schedule(); scheduling it
// again before then changes nothing.
class VEXA_DLL_API SoOneShotSensor : public SoDelayQueueSensor {
public:
  SoOneShotSensor();
  SoOneShotSensor(SoSensorCB * func, void * data);
  ~SoOneShotSensor() override;
};

#endif
