#ifndef VEXA_SODATASENSOR_H
#define VEXA_SODATASENSOR_H

#include <Inventor/sensors/SoDelayQueueSensor.h>

class SoBase;
class SoField;
class SoNode;
class SoNotList;
class SoNotRec;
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

  // Called as the watched object is destroyed, while the sensor is still
  // attached to it; the callback may delete the sensor or attach it elsewhere.
  void setDeleteCallback(SoSensorCB * function, void * data = nullptr);

  // What caused the run of a priority 0 sensor, valid inside its callback;
  // NULL for other priorities, after an explicit schedule() and outside the
  // callback. The trigger node is the node the change started in, the trigger
  // field the last field the change passed before it reached the sensor.
  SoNode * getTriggerNode() const;
  SoField * getTriggerField() const;
  // With the trigger path flag set: the path from the watched node (for a
  // path sensor the head) down the children the change came up through;
  // NULL for field sensors and edits of a watched path.
  SoPath * getTriggerPath() const;
  void setTriggerPathFlag(SbBool flag);
  SbBool getTriggerPathFlag() const;

  // Called by the watched object for every change that reaches it.
  virtual void notify(SoNotList * list);
  // Called by the watched object as it is destroyed.
  virtual void dyingReference() = 0;

protected:
  void invokeDeleteCallback();
  // Runs the delete callback; FALSE when the callback deleted the sensor,
  // which the caller must then no longer touch.
  SbBool survivesDeleteCallback();
  // The node a record of a notification names; NULL for other objects.
  static SoNode * nodeOf(const SoNotRec * rec);
  // The record of the watched node in list, where a trigger path starts;
  // NULL (the default) for sensors that watch no node.
  virtual const SoNotRec * getTriggerPathStart(const SoNotList * list) const;

private:
  class LifeWatch;

  void recordTrigger(const SoNotList * list);
  void clearTrigger();
  static SoNode * findStartingNode(const SoNotList * list);
  static SoPath * makeTriggerPath(const SoNotRec * start);

  SoSensorCB * deleteFunc;
  void * deleteData;
  SoNode * triggerNode;
  SoField * triggerField;
  SoPath * triggerPath;
  SbBool triggerPathFlag;
  // The innermost of the callbacks running on this sensor that want to know
  // whether it survives them.
  LifeWatch * lifeWatches;
};

#endif
