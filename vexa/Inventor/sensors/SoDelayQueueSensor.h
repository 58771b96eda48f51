#ifndef VEXA_SODELAYQUEUESENSOR_H
#define VEXA_SODELAYQUEUESENSOR_H

#include <Inventor/sensors/SoSensor.h>

// A sensor of the delay queue. Priority 0 runs at once when scheduled; other
// priorities wait for processDelayQueue, lower numbers first, equal ones in
// scheduling order.
class VEXA_DLL_API SoDelayQueueSensor : public SoSensor {
public:
  SoDelayQueueSensor();
  SoDelayQueueSensor(SoSensorCB * func, void * data);
  ~SoDelayQueueSensor() override;

  // Moves a scheduled sensor to its new place in the queue.
  void setPriority(uint32_t pri);
  uint32_t getPriority() const { return priority; }
  static uint32_t getDefaultPriority() { return 100; }

  void schedule() override;
  void unschedule() override;
  SbBool isScheduled() const override;
  // Idle sensors run only in processDelayQueue(TRUE).
  virtual SbBool isIdleOnly() const;

private:
  friend class SoSensorManager;

  void runImmediately();

  uint32_t priority;
  // Kept by the sensor manager: TRUE while the sensor waits in a queue.
  SbBool scheduled;
};

#endif
