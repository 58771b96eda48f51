/*
 * Ties a sensor to one node by registering it as an auditor, and names the record where a trigger
 * path starts.
 */
#include <Inventor/sensors/SoNodeSensor.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodes/SoNode.h>

SoNodeSensor::SoNodeSensor() : node(nullptr) {}

SoNodeSensor::SoNodeSensor(SoSensorCB * func, void * data) : SoDataSensor(func, data), node(nullptr) {}

SoNodeSensor::~SoNodeSensor()
{
  detach();
}

void
SoNodeSensor::attach(SoNode * n)
{
  if (!n) {
    SoDebugError::post("SoNodeSensor::attach", "NULL node; the sensor stays as it was");
    return;
  }
  // Also cancels a run still pending for the previous node, even when the same node is attached
  // again.
  detach();
  node = n;
  node->addAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
}

void
SoNodeSensor::detach()
{
  if (node) {
    node->removeAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
    node = nullptr;
  }
  unschedule();
}

void
SoNodeSensor::dyingReference()
{
  SoNode * const dying = node;
  // The order matters: node is read only if the callback left the sensor alive, and a new
  // attachment is kept.
  if (survivesDeleteCallback() && node == dying) detach();
}

const SoNotRec *
SoNodeSensor::getTriggerPathStart(const SoNotList * list) const
{
  // The watched node appended its record last, just before telling the sensor.
  return list->getLastRec();
}
