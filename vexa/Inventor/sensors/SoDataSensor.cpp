#include <Inventor/sensors/SoDataSensor.h>

#include <Inventor/misc/SoNotList.h>

// Lives on the stack around a callback that may delete the sensor; the
// sensor's destructor marks every watch still open on it.
class SoDataSensor::LifeWatch {
public:
  explicit LifeWatch(SoDataSensor * s) : sensor(s), outer(s->lifeWatches) { s->lifeWatches = this; }
  ~LifeWatch()
  {
    if (!dead) sensor->lifeWatches = outer;
  }
  LifeWatch(const LifeWatch &) = delete;
  LifeWatch & operator=(const LifeWatch &) = delete;

  SbBool isDead() const { return dead; }

private:
  friend class SoDataSensor;

  SoDataSensor * sensor;
  LifeWatch * outer;
  SbBool dead = FALSE;
};

SoDataSensor::SoDataSensor()
    : deleteFunc(nullptr), deleteData(nullptr), triggerNode(nullptr), triggerField(nullptr),
      triggerPath(nullptr), triggerPathFlag(FALSE), lifeWatches(nullptr)
{
}

SoDataSensor::SoDataSensor(SoSensorCB * func, void * data)
    : SoDelayQueueSensor(func, data), deleteFunc(nullptr), deleteData(nullptr), triggerNode(nullptr),
      triggerField(nullptr), triggerPath(nullptr), triggerPathFlag(FALSE), lifeWatches(nullptr)
{
}

SoDataSensor::~SoDataSensor()
{
  for (LifeWatch * watch = lifeWatches; watch; watch = watch->outer) watch->dead = TRUE;
  clearTrigger();
}

void
SoDataSensor::setDeleteCallback(SoSensorCB * function, void * data)
{
  deleteFunc = function;
  deleteData = data;
}

SoNode *
SoDataSensor::getTriggerNode() const
{
  return triggerNode;
}

SoField *
SoDataSensor::getTriggerField() const
{
  return triggerField;
}

SoPath *
SoDataSensor::getTriggerPath() const
{
  return triggerPath;
}

void
SoDataSensor::setTriggerPathFlag(SbBool flag)
{
  triggerPathFlag = flag ? TRUE : FALSE;
}

SbBool
SoDataSensor::getTriggerPathFlag() const
{
  return triggerPathFlag;
}

void
SoDataSensor::notify(SoNotList * list)
{
  if (getPriority() != 0) {
    schedule();
    return;
  }
  // A run nested in the callback (the callback changed what the sensor
  // watches) has its own cause; the outer run's cause comes back after it.
  SoNode * const outerNode = triggerNode;
  SoField * const outerField = triggerField;
  SoPath * const outerPath = triggerPath;
  triggerPath = nullptr;
  recordTrigger(list);
  const LifeWatch watch(this);
  schedule();
  if (watch.isDead()) return;
  clearTrigger();
  triggerNode = outerNode;
  triggerField = outerField;
  triggerPath = outerPath;
}

void
SoDataSensor::recordTrigger(const SoNotList * list)
{
  triggerField = list->getLastField();
  triggerNode = nullptr;
}

void
SoDataSensor::clearTrigger()
{
  triggerNode = nullptr;
  triggerField = nullptr;
  triggerPath = nullptr;
}

void
SoDataSensor::invokeDeleteCallback()
{
  if (deleteFunc) deleteFunc(deleteData, this);
}

SbBool
SoDataSensor::survivesDeleteCallback()
{
  const LifeWatch watch(this);
  invokeDeleteCallback();
  return !watch.isDead();
}
