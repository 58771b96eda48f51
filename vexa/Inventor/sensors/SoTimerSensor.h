#ifndef VEXA_SOTIMERSENSOR_H
#define VEXA_SOTIMERSENSOR_H

#include <Inventor/sensors/SoTimerQueueSensor.h>

// Fires at base + k * interval (k >= 1) until unscheduled, skipping firings
// that were missed. Without an explicit base time the base is the time of
// schedule(). An interval <= 0 makes the timer due at every timer queue pass.
class VEXA_DLL_API SoTimerSensor : public SoTimerQueueSensor {
public:
  SoTimerSensor();
  SoTimerSensor(SoSensorCB * func, void * data);
  ~SoTimerSensor() override;

  // Both take effect at once on a scheduled timer.
  void setBaseTime(const SbTime & base);
  const SbTime & getBaseTime() const { return baseTime; }
  void setInterval(const SbTime & interval);
  const SbTime & getInterval() const { return interval; }

  void schedule() override;
  // Re-arms a scheduled timer for its next firing, then runs the callback, so
  // an unschedule() or delete inside the callback stops it for good.
  void trigger() override;

protected:
  // An explicit base is kept; otherwise the new clock's time becomes the base.
  void clockChanged(const SbTime & now) override;

private:
  SbTime nextFiringAfter(const SbTime & time) const;
  void rearm(const SbTime & now);

  SbTime baseTime;
  SbTime interval;
  SbBool baseTimeSet;
};

#endif
