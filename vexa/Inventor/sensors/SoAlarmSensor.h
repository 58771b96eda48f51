#ifndef VEXA_SOALARMSENSOR_H
#define VEXA_SOALARMSENSOR_H

#include <Inventor/sensors/SoTimerQueueSensor.h>

// Fires once, at the first timer queue pass at or after its time.
class VEXA_DLL_API SoAlarmSensor : public SoTimerQueueSensor {
public:
  SoAlarmSensor();
  SoAlarmSensor(SoSensorCB * func, void * data);
  ~SoAlarmSensor() override;

  // Setting the time of a scheduled alarm moves it.
  void setTime(const SbTime & absTime);
  void setTimeFromNow(const SbTime & relTime);
  const SbTime & getTime() const { return getTriggerTime(); }

  // An alarm whose time was never set is not scheduled.
  void schedule() override;

private:
  SbBool timeSet;
};

#endif
