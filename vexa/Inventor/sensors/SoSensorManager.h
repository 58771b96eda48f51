#ifndef VEXA_SOSENSORMANAGER_H
#define VEXA_SOSENSORMANAGER_H

#include <Inventor/SbTime.h>

class SoDelayQueueSensor;
class SoSensorManagerP;
class SoTimerQueueSensor;

typedef void SoSensorManagerChangedCB(void * data);
typedef void SoSensorManagerClockCB(void * data);

// The process-wide queues of delay and timer sensors. Nothing runs on its
// own: the host (or a test) processes the queues. A sensor may schedule,
// unschedule or delete any sensor, itself included, from its callback.
class VEXA_DLL_API SoSensorManager {
public:
  static SoSensorManager * getInstance();

  // The host's hook, called whenever a queue changes; while a queue is being
  // processed, once at the end of the pass.
  void setChangedCallback(SoSensorManagerChangedCB * func, void * data);

  // Sensors call these from schedule() and unschedule(); inserting a sensor
  // that waits already, or removing one that does not, changes nothing.
  void insertDelaySensor(SoDelayQueueSensor * s);
  void removeDelaySensor(SoDelayQueueSensor * s);
  void insertTimerSensor(SoTimerQueueSensor * s);
  void removeTimerSensor(SoTimerQueueSensor * s);

  // Runs each timer and alarm that is due at the start of the call, at most
  // once, in order of due time. A timer re-armed for a time already passed
  // waits for the next call.
  void processTimerQueue();
  // Runs, in priority order, the sensors that were scheduled when the call
  // began; with isIdle also the idle sensors, after the others. Sensors
  // scheduled while it runs wait for the next call, whatever their priority.
  void processDelayQueue(SbBool isIdle);
  // Priority 0 sensors run inside schedule(), so nothing waits here.
  void processImmediateQueue();

  // TRUE when a timer or alarm is scheduled; tm is then the earliest time.
  SbBool isTimerSensorPending(SbTime & tm) const;
  SbBool isDelaySensorPending() const;

  // How long the host lets delay sensors wait while it is busy.
  void setDelaySensorTimeout(const SbTime & t);
  const SbTime & getDelaySensorTimeout() const;

  // Vexa extension: called after the clock is replaced and the timers are
  // re-based ("realTime" takes the new time through it). Adding a pair twice
  // adds it once.
  void addClockChangeCallback(SoSensorManagerClockCB * func, void * data);
  void removeClockChangeCallback(SoSensorManagerClockCB * func, void * data);
  // Vexa extension: re-bases every scheduled timer sensor on the current
  // clock, then calls the clock change callbacks. SbTime::setClockFunction
  // calls it.
  static void onClockChange();

  // Vexa extension for shutdown: empties every queue without running
  // anything; the sensors are then unscheduled.
  void cleanup();

private:
  SoSensorManager();
  ~SoSensorManager();
  SoSensorManager(const SoSensorManager &) = delete;
  SoSensorManager & operator=(const SoSensorManager &) = delete;

  void rebaseTimers();
  void notifyClockChange();

  SoSensorManagerP * pimpl;
};

#endif
