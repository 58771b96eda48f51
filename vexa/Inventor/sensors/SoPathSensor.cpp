#include <Inventor/sensors/SoPathSensor.h>

#include <Inventor/SoPath.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodes/SoNode.h>

namespace {

// TRUE when child is among the children of parent before index.
SbBool
isChildBefore(const SoNode * parent, const SoNode * child, const int index)
{
  const SoChildList * children = parent->getChildren();
  if (!children) return FALSE;
  for (int i = 0; i < index && i < children->getLength(); ++i)
    if ((*children)[i] == child) return TRUE;
  return FALSE;
}

} // namespace

SoPathSensor::SoPathSensor() : path(nullptr) {}

SoPathSensor::SoPathSensor(SoSensorCB * func, void * data) : SoDataSensor(func, data), path(nullptr) {}

SoPathSensor::~SoPathSensor()
{
  detach();
}

void
SoPathSensor::attach(SoPath * p)
{
  if (!p) {
    SoDebugError::post("SoPathSensor::attach", "NULL path; the sensor stays as it was");
    return;
  }
  detach();
  path = p;
  path->addAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
}

void
SoPathSensor::detach()
{
  if (path) {
    path->removeAuditor(static_cast<SoDataSensor *>(this), SoNotRec::SENSOR);
    path = nullptr;
  }
  unschedule();
}

void
SoPathSensor::dyingReference()
{
  SoPath * const dying = path;
  if (survivesDeleteCallback() && path == dying) detach();
}

void
SoPathSensor::notify(SoNotList * list)
{
  if (isRelevant(list)) SoDataSensor::notify(list);
}

const SoNotRec *
SoPathSensor::getTriggerPathStart(const SoNotList * list) const
{
  // Below the path's own record lies the head's, unless the path itself
  // changed.
  const SoNotRec * pathRec = list->getLastRec();
  return pathRec ? pathRec->getPrevious() : nullptr;
}

// A traversal passing a node off the path applies its state only when it
// and every node between it and the change affect state; a change that
// reached a node through one of its fields is a change of that node.
SbBool
SoPathSensor::isAppliedOffPath(const SoNotRec * rec)
{
  for (;;) {
    const SoNode * node = nodeOf(rec);
    if (!node || !node->affectsState()) return FALSE;
    const SoNotRec * below = rec->getPrevious();
    if (!below || below->getType() != SoNotRec::PARENT) return TRUE;
    rec = below;
  }
}

// The records of a change below the head run back from the path's own
// record through the head and down the children the change came up
// through; they are followed down the path as long as they stay on it.
SbBool
SoPathSensor::isRelevant(const SoNotList * list) const
{
  const SoNotRec * rec = getTriggerPathStart(list);
  // Nothing below the path's record: an edit of the path itself.
  if (!rec) return TRUE;
  // The whole chain counts, hidden children included.
  const int length = path->getFullLength();
  for (int i = 0; i < length; ++i) {
    const SoNotRec * below = rec->getPrevious();
    // The change began at node i, or came through one of its fields.
    if (!below || below->getType() != SoNotRec::PARENT) return TRUE;
    // Anything below the tail.
    if (i == length - 1) return TRUE;
    const SoNode * child = nodeOf(below);
    if (child != path->getNode(i + 1))
      return isChildBefore(path->getNode(i), child, path->getIndex(i + 1)) && isAppliedOffPath(below);
    rec = below;
  }
  return TRUE;
}
