#include <Inventor/sensors/SoNodeSensor.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoBase.h>

namespace {

// A node is an SoBase through SoFieldContainer alone, the one base of each,
// so both share the node's address; the sensor needs no more of a node than
// its auditor list.
SoBase *
baseOf(SoNode * node)
{
  return reinterpret_cast<SoBase *>(node);
}

} // namespace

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
  detach();
  node = n;
  baseOf(node)->addAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
}

void
SoNodeSensor::detach()
{
  if (node) {
    baseOf(node)->removeAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
    node = nullptr;
  }
  unschedule();
}

void
SoNodeSensor::dyingReference()
{
  SoNode * const dying = node;
  if (survivesDeleteCallback() && node == dying) detach();
}
