#ifndef VEXA_SOPATHSENSOR_H
#define VEXA_SOPATHSENSOR_H

#include <Inventor/sensors/SoDataSensor.h>

// Runs when something changes that a traversal along the path it watches
// would see: an edit of the path, a change of a node on the path or below
// its tail, or of a node left of the path whose state the traversal applies
// (all of whose ancestors up to the path affect state too). Changes under
// the head right of the path, or inside separators and shapes left of it,
// leave it alone.
class VEXA_DLL_API SoPathSensor : public SoDataSensor {
public:
  SoPathSensor();
  SoPathSensor(SoSensorCB * func, void * data);
  // Detaches the sensor, which also unschedules it.
  ~SoPathSensor() override;

  // Watches path instead of what was watched so far; attaching does not run
  // the sensor. The sensor does not reference the path.
  void attach(SoPath * path);
  // Stops watching and cancels a pending run.
  void detach();
  SoPath * getAttachedPath() const { return path; }

  void notify(SoNotList * list) override;

protected:
  void dyingReference() override;
  const SoNotRec * getTriggerPathStart(const SoNotList * list) const override;

private:
  SbBool isRelevant(const SoNotList * list) const;
  static SbBool isAppliedOffPath(const SoNotRec * rec);

  SoPath * path;
};

#endif
