#ifndef VEXA_SOSENSOR_H
#define VEXA_SOSENSOR_H

#include <Inventor/SbBasic.h>

class SoSensor;
typedef void SoSensorCB(void * data, SoSensor * sensor);

// Base of everything that waits in Vexa's sensor queues. Deleting a scheduled
// sensor unschedules it.
class VEXA_DLL_API SoSensor {
public:
  SoSensor();
  SoSensor(SoSensorCB * func, void * data);
  virtual ~SoSensor();

  void setFunction(SoSensorCB * callbackFunction) { func = callbackFunction; }
  SoSensorCB * getFunction() const { return func; }
  void setData(void * callbackData) { funcData = callbackData; }
  void * getData() const { return funcData; }

  virtual void schedule() = 0;
  virtual void unschedule() = 0;
  virtual SbBool isScheduled() const = 0;
  // Unschedules the sensor and runs its callback now.
  virtual void trigger();

  static void initClass();

protected:
  // Runs the callback, if any. The sensor may be deleted by it, so callers
  // touch no member afterwards.
  void invokeCallback();

  SoSensorCB * func;
  void * funcData;

private:
  SoSensor(const SoSensor &) = delete;
  SoSensor & operator=(const SoSensor &) = delete;
};

#endif
