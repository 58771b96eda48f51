#ifndef VEXA_SOTIMERQUEUESENSOR_H
#define VEXA_SOTIMERQUEUESENSOR_H

#include <Inventor/SbTime.h>
#include <Inventor/sensors/SoSensor.h>

// A sensor of the timer queue: it waits for its trigger time and runs when
// the queue is processed at or after that time.
class VEXA_DLL_API SoTimerQueueSensor : public SoSensor {
public:
  SoTimerQueueSensor();
  SoTimerQueueSensor(SoSensorCB * func, void * data);
  ~SoTimerQueueSensor() override;

  const SbTime & getTriggerTime() const { return triggerTime; }

  void schedule() override;
  void unschedule() override;
  SbBool isScheduled() const override;

protected:
  // Moves a scheduled sensor to its new place in the queue.
  void setTriggerTime(const SbTime & time);
  // Called when the clock is replaced while the sensor is scheduled, with the
  // new clock's time. Absolute times stay as they are.
  virtual void clockChanged(const SbTime & now);

private:
  friend class SoSensorManager;

  SbTime triggerTime;
  // Kept by the sensor manager: TRUE while the sensor waits in the queue.
  SbBool scheduled;
};

#endif
