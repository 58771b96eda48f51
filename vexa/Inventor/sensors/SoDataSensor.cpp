/*
 * Records what caused a notification, for the callback to read while it runs, and withdraws it
 * afterwards. Only priority 0 sensors record a cause; others are just scheduled. Since a callback
 * may change the watched data again or delete the sensor, notify saves the outer cause in locals
 * and puts a LifeWatch around the call. Derived classes choose where the trigger path starts.
 */
#include <Inventor/sensors/SoDataSensor.h>

#include <Inventor/SoFullPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodes/SoNode.h>

namespace {

SbBool
isChildOf(const SoNode * child, const SoNode * parent)
{
  const SoChildList * children = parent->getChildren();
  return children && children->find(child) >= 0;
}

} // namespace

// Lives on the stack around a callback that may delete the sensor; the
// sensor's destructor marks every watch still open on it.
class SoDataSensor::LifeWatch {
public:
  // Watches form a stack linked through outer, with the innermost at the sensor's lifeWatches, so
  // they must end in the reverse order of their creation.
  explicit LifeWatch(SoDataSensor * s) : sensor(s), outer(s->lifeWatches) { s->lifeWatches = this; }
  ~LifeWatch()
  {
    // Once dead is set the sensor is gone and must not be written to.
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
  // Marks the watches of nested runs as well, so that every notify still on the call stack learns
  // of the deletion.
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
  // The reference now belongs to outerPath. Clearing the member keeps the destructor from
  // releasing the same path a second time.
  triggerPath = nullptr;
  recordTrigger(list);
  const LifeWatch watch(this);
  schedule();
  if (watch.isDead()) {
    // The destructor released this run's path but could not see the saved one. If a nested run
    // deletes the sensor, the inner notify releases the outer run's path here, and the outer
    // notify then releases whatever it had saved itself.
    if (outerPath) outerPath->unref();
    return;
  }
  // Releases this run's path before the outer cause is put back over it.
  clearTrigger();
  triggerNode = outerNode;
  triggerField = outerField;
  triggerPath = outerPath;
}

void
SoDataSensor::recordTrigger(const SoNotList * list)
{
  triggerField = list->getLastField();
  triggerNode = findStartingNode(list);
  // The path is built only on request; field and node are recorded either way.
  const SoNotRec * start = triggerPathFlag ? getTriggerPathStart(list) : nullptr;
  triggerPath = start ? makeTriggerPath(start) : nullptr;
}

void
SoDataSensor::clearTrigger()
{
  triggerNode = nullptr;
  triggerField = nullptr;
  if (triggerPath) triggerPath->unref();
  triggerPath = nullptr;
}

SoNode *
SoDataSensor::nodeOf(const SoNotRec * rec)
{
  SoBase * base = rec->getBase();
  return base && base->isOfType(SoNode::getClassTypeId()) ? static_cast<SoNode *>(base) : nullptr;
}

// The node the change started in: the earliest node among the records.
SoNode *
SoDataSensor::findStartingNode(const SoNotList * list)
{
  SoNode * earliest = nullptr;
  // Walks from the newest record to the oldest, overwriting as it goes: for root, separator, cube
  // the result is the cube. Records whose base is no node are skipped.
  for (const SoNotRec * rec = list->getLastRec(); rec; rec = rec->getPrevious())
    if (SoNode * node = nodeOf(rec)) earliest = node;
  return earliest;
}

// Follows the records back from the watched node as long as each one is a
// child of the node before it; referenced.
SoPath *
SoDataSensor::makeTriggerPath(const SoNotRec * start)
{
  SoNode * head = nodeOf(start);
  if (!head) return nullptr;
  SoPath * path = new SoFullPath(head);
  // This reference passes to triggerPath; clearTrigger or notify gives it back.
  path->ref();
  SoNode * tail = head;
  for (const SoNotRec * rec = start->getPrevious(); rec && rec->getType() == SoNotRec::PARENT;
       rec = rec->getPrevious()) {
    SoNode * child = nodeOf(rec);
    // Stopping here leaves a shorter path in which each node is still a child of the one before
    // it.
    if (!child || !isChildOf(child, tail)) break;
    path->append(child);
    tail = child;
  }
  return path;
}

const SoNotRec *
SoDataSensor::getTriggerPathStart(const SoNotList *) const
{
  // By default there is no start, so no path is recorded even with the flag set.
  return nullptr;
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
  // On FALSE the sensor no longer exists, and the caller must return without touching its members.
  return !watch.isDead();
}
