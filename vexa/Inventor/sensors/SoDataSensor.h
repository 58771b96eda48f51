#ifndef VEXA_SODATASENSOR_H
#define VEXA_SODATASENSOR_H

#include <Inventor/sensors/SoDelayQueueSensor.h>

class SoBase;
class SoField;
class SoNode;
class SoNotList;
class SoPath;

typedef void SoSensorCBPtr(void * data, SoSensor * sensor);

// A sensor that watches a field, a node or a path. The watched object calls
// notify() on every change and dyingReference() when it is destroyed, after
// which the sensor is detached.
class VEXA_DLL_API SoDataSensor : public SoDelayQueueSensor {
public:
  SoDataSensor();
  SoDataSensor(SoSensorCB * func, void * data);
  ~SoDataSensor() override;

  void setDeleteCallback(SoSensorCB * function, void * data = nullptr);
  SoNode * getTriggerNode() const;
  SoField * getTriggerField() const;
  SoPath * getTriggerPath() const;
  void setTriggerPathFlag(SbBool flag);
  SbBool getTriggerPathFlag() const;

  // Called by the watched object for every change that reaches it.
  virtual void notify(SoNotList * list);
  // Called by the watched object as it is destroyed.
  virtual void dyingReference() = 0;

protected:
  void invokeDeleteCallback();

private:
  SoSensorCB * deleteFunc;
  void * deleteData;
  SoNode * triggerNode;
  SoField * triggerField;
  SoPath * triggerPath;
  SbBool triggerPathFlag;
};

#endif
