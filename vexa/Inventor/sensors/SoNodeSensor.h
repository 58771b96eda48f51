#ifndef VEXA_SONODESENSOR_H
#define VEXA_SONODESENSOR_H

#include <Inventor/sensors/SoDataSensor.h>

// Runs when the node it watches changes, or anything below it: a field, a
// child, a node held in a node field, and so on down.
class VEXA_DLL_API SoNodeSensor : public SoDataSensor {
public:
  SoNodeSensor();
  SoNodeSensor(SoSensorCB * func, void * data);
  // Detaches the sensor, which also unschedules it.
  ~SoNodeSensor() override;

  // Watches node instead of what was watched so far; attaching does not run
  // the sensor. The sensor does not reference the node.
  void attach(SoNode * node);
  // Stops watching and cancels a pending run.
  void detach();
  SoNode * getAttachedNode() const { return node; }

protected:
  void dyingReference() override;
  const SoNotRec * getTriggerPathStart(const SoNotList * list) const override;

private:
  SoNode * node;
};

#endif
