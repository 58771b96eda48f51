/*
 * Ties a sensor to one field by registering it as an auditor, and undoes this on detach,
 * destruction or the field's death.
 */
#include <Inventor/sensors/SoFieldSensor.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>

SoFieldSensor::SoFieldSensor() : field(nullptr) {}

SoFieldSensor::SoFieldSensor(SoSensorCB * func, void * data) : SoDataSensor(func, data), field(nullptr) {}

SoFieldSensor::~SoFieldSensor()
{
  detach();
}

void
SoFieldSensor::attach(SoField * f)
{
  if (!f) {
    SoDebugError::post("SoFieldSensor::attach", "NULL field; the sensor stays as it was");
    return;
  }
  detach();
  field = f;
  field->addAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
}

void
SoFieldSensor::detach()
{
  if (field) {
    field->removeAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
    field = nullptr;
  }
  // Outside the test, since a sensor without a field can still be scheduled.
  unschedule();
}

void
SoFieldSensor::dyingReference()
{
  SoField * const dying = field;
  // A deleted sensor must not be read, and one attached elsewhere keeps its new field.
  if (survivesDeleteCallback() && field == dying) detach();
}
