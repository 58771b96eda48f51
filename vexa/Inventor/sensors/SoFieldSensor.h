#ifndef VEXA_SOFIELDSENSOR_H
#define VEXA_SOFIELDSENSOR_H

#include <Inventor/sensors/SoDataSensor.h>

// Runs when the field it watches changes: a new value (even the same one), a
// touch, a change of its master or engine, and for node fields a change
// inside the node held.
class VEXA_DLL_API SoFieldSensor : public SoDataSensor {
public:
  SoFieldSensor();
  SoFieldSensor(SoSensorCB * func, void * data);
  // Detaches the sensor, which also unschedules it.
  ~SoFieldSensor() override;

  // Watches field instead of the field watched so far; attaching does not
  // run the sensor.
  void attach(SoField * field);
  // Stops watching and cancels a pending run.
  void detach();
  SoField * getAttachedField() const { return field; }

protected:
  void dyingReference() override;

private:
  SoField * field;
};

#endif
