#include <Inventor/sensors/SoSensorManager.h>

#include <Inventor/errors/SoDebugError.h>
#include <Inventor/sensors/SoDelayQueueSensor.h>
#include <Inventor/sensors/SoTimerQueueSensor.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Sensors ordered by key (priority or due time), equal keys in the order they
// were inserted. Every insertion gets a fresh, larger number, so a queue pass
// tells the sensors that waited when it began from those that came later.
template <class Sensor, class Key>
class SensorQueue {
public:
  SbBool isEmpty() const { return entries.empty(); }
  const Key & firstKey() const { return entries.front().key; }

  void insert(Sensor * sensor, const Key & key, uint64_t order)
  {
    const auto place = std::upper_bound(entries.begin(), entries.end(), key,
                                        [](const Key & k, const Entry & e) { return k < e.key; });
    entries.insert(place, Entry{sensor, key, order});
  }

  SbBool remove(const Sensor * sensor)
  {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [sensor](const Entry & e) { return e.sensor == sensor; });
    if (found == entries.end()) return FALSE;
    entries.erase(found);
    return TRUE;
  }

  // Takes out the first sensor whose key is at most maxKey and that was
  // inserted before the given order number; NULL when there is none.
  Sensor * takeFirst(uint64_t before, const Key & maxKey)
  {
    for (auto e = entries.begin(); e != entries.end() && !(maxKey < e->key); ++e) {
      if (e->order < before) {
        Sensor * sensor = e->sensor;
        entries.erase(e);
        return sensor;
      }
    }
    return nullptr;
  }

  std::vector<Sensor *> sensors() const
  {
    std::vector<Sensor *> all;
    all.reserve(entries.size());
    for (const Entry & e : entries) all.push_back(e.sensor);
    return all;
  }

  void clear() { entries.clear(); }

private:
  struct Entry {
    Sensor * sensor;
    Key key;
    uint64_t order;
  };
  std::vector<Entry> entries;
};

typedef SensorQueue<SoDelayQueueSensor, uint32_t> DelayQueue;
typedef SensorQueue<SoTimerQueueSensor, SbTime> TimerQueue;

constexpr uint32_t anyPriority = std::numeric_limits<uint32_t>::max();

SbBool
isNullSensor(const void * sensor, const char * source)
{
  if (sensor) return FALSE;
  SoDebugError::post(source, "NULL sensor");
  return TRUE;
}

} // namespace

class SoSensorManagerP {
public:
  DelayQueue delayQueue;
  DelayQueue idleQueue;
  TimerQueue timerQueue;
  uint64_t nextOrder = 0;

  SoSensorManagerChangedCB * changedFunc = nullptr;
  void * changedData = nullptr;
  int passDepth = 0;
  SbBool changedDuringPass = FALSE;

  SbTime delaySensorTimeout = SbTime(1.0 / 12.0);
  std::vector<std::pair<SoSensorManagerClockCB *, void *>> clockCallbacks;

  void queueChanged()
  {
    if (passDepth > 0) {
      changedDuringPass = TRUE;
    } else if (changedFunc) {
      changedFunc(changedData);
    }
  }

  // Runs the sensors of one queue that were inserted before the given order
  // number and whose key is at most maxKey.
  template <class Queue, class Key>
  void runWaiting(Queue & queue, uint64_t before, const Key & maxKey)
  {
    while (SoSensor * s = queue.takeFirst(before, maxKey)) {
      queueChanged();
      s->trigger();
    }
  }
};

namespace {

// Holds back the changed callback while a queue pass runs and calls it once
// at the end of the outermost pass if a queue changed meanwhile.
class QueuePass {
public:
  explicit QueuePass(SoSensorManagerP * p) : pimpl(p) { ++pimpl->passDepth; }
  ~QueuePass()
  {
    if (--pimpl->passDepth > 0 || !pimpl->changedDuringPass) return;
    pimpl->changedDuringPass = FALSE;
    if (pimpl->changedFunc) pimpl->changedFunc(pimpl->changedData);
  }
  QueuePass(const QueuePass &) = delete;
  QueuePass & operator=(const QueuePass &) = delete;

private:
  SoSensorManagerP * pimpl;
};

} // namespace

SoSensorManager::SoSensorManager() : pimpl(new SoSensorManagerP) {}

SoSensorManager::~SoSensorManager()
{
  delete pimpl;
}

SoSensorManager *
SoSensorManager::getInstance()
{
  // Never destroyed: sensors with static storage may unschedule themselves
  // after every other static object is gone.
  static SoSensorManager * instance = new SoSensorManager;
  return instance;
}

void
SoSensorManager::setChangedCallback(SoSensorManagerChangedCB * func, void * data)
{
  pimpl->changedFunc = func;
  pimpl->changedData = data;
}

void
SoSensorManager::insertDelaySensor(SoDelayQueueSensor * s)
{
  if (isNullSensor(s, "SoSensorManager::insertDelaySensor") || s->scheduled) return;
  DelayQueue & queue = s->isIdleOnly() ? pimpl->idleQueue : pimpl->delayQueue;
  queue.insert(s, s->getPriority(), pimpl->nextOrder++);
  s->scheduled = TRUE;
  pimpl->queueChanged();
}

void
SoSensorManager::removeDelaySensor(SoDelayQueueSensor * s)
{
  if (isNullSensor(s, "SoSensorManager::removeDelaySensor") || !s->scheduled) return;
  s->scheduled = FALSE;
  // Both queues are searched: a dying idle sensor no longer answers
  // isIdleOnly() as an idle sensor.
  if (pimpl->delayQueue.remove(s) || pimpl->idleQueue.remove(s)) pimpl->queueChanged();
}

void
SoSensorManager::insertTimerSensor(SoTimerQueueSensor * s)
{
  if (isNullSensor(s, "SoSensorManager::insertTimerSensor") || s->scheduled) return;
  pimpl->timerQueue.insert(s, s->getTriggerTime(), pimpl->nextOrder++);
  s->scheduled = TRUE;
  pimpl->queueChanged();
}

void
SoSensorManager::removeTimerSensor(SoTimerQueueSensor * s)
{
  if (isNullSensor(s, "SoSensorManager::removeTimerSensor") || !s->scheduled) return;
  s->scheduled = FALSE;
  if (pimpl->timerQueue.remove(s)) pimpl->queueChanged();
}

// A sensor taken out of its queue keeps its scheduled flag until its
// trigger() runs: a timer sees that it was scheduled and re-arms, every other
// sensor unschedules itself.

void
SoSensorManager::processTimerQueue()
{
  const QueuePass pass(pimpl);
  const SbTime now = SbTime::getTimeOfDay();
  const uint64_t before = pimpl->nextOrder;
  pimpl->runWaiting(pimpl->timerQueue, before, now);
}

void
SoSensorManager::processDelayQueue(SbBool isIdle)
{
  const QueuePass pass(pimpl);
  const uint64_t before = pimpl->nextOrder;
  pimpl->runWaiting(pimpl->delayQueue, before, anyPriority);
  if (isIdle) pimpl->runWaiting(pimpl->idleQueue, before, anyPriority);
}

void
SoSensorManager::processImmediateQueue()
{
}

SbBool
SoSensorManager::isTimerSensorPending(SbTime & tm) const
{
  if (pimpl->timerQueue.isEmpty()) return FALSE;
  tm = pimpl->timerQueue.firstKey();
  return TRUE;
}

SbBool
SoSensorManager::isDelaySensorPending() const
{
  return !pimpl->delayQueue.isEmpty() || !pimpl->idleQueue.isEmpty();
}

void
SoSensorManager::setDelaySensorTimeout(const SbTime & t)
{
  if (t < SbTime::zero()) {
    SoDebugError::postWarning("SoSensorManager::setDelaySensorTimeout",
                              "negative timeout %s s; using 0", t.format("%S.%i").getString());
    pimpl->delaySensorTimeout = SbTime::zero();
    return;
  }
  pimpl->delaySensorTimeout = t;
}

const SbTime &
SoSensorManager::getDelaySensorTimeout() const
{
  return pimpl->delaySensorTimeout;
}

void
SoSensorManager::addClockChangeCallback(SoSensorManagerClockCB * func, void * data)
{
  if (!func) {
    SoDebugError::post("SoSensorManager::addClockChangeCallback", "NULL callback");
    return;
  }
  const std::pair<SoSensorManagerClockCB *, void *> entry(func, data);
  auto & callbacks = pimpl->clockCallbacks;
  if (std::find(callbacks.begin(), callbacks.end(), entry) == callbacks.end()) callbacks.push_back(entry);
}

void
SoSensorManager::removeClockChangeCallback(SoSensorManagerClockCB * func, void * data)
{
  auto & callbacks = pimpl->clockCallbacks;
  callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), std::make_pair(func, data)),
                  callbacks.end());
}

void
SoSensorManager::onClockChange()
{
  SoSensorManager * manager = getInstance();
  manager->rebaseTimers();
  manager->notifyClockChange();
}

void
SoSensorManager::rebaseTimers()
{
  const SbTime now = SbTime::getTimeOfDay();
  // Re-basing moves sensors within the queue, so it walks a copy.
  for (SoTimerQueueSensor * s : pimpl->timerQueue.sensors()) s->clockChanged(now);
}

void
SoSensorManager::notifyClockChange()
{
  // A copy, so that a callback may remove itself.
  const auto callbacks = pimpl->clockCallbacks;
  for (const auto & entry : callbacks) entry.first(entry.second);
}

void
SoSensorManager::cleanup()
{
  const SbBool wasEmpty = pimpl->timerQueue.isEmpty() && !isDelaySensorPending();
  for (SoDelayQueueSensor * s : pimpl->delayQueue.sensors()) s->scheduled = FALSE;
  for (SoDelayQueueSensor * s : pimpl->idleQueue.sensors()) s->scheduled = FALSE;
  for (SoTimerQueueSensor * s : pimpl->timerQueue.sensors()) s->scheduled = FALSE;
  pimpl->delayQueue.clear();
  pimpl->idleQueue.clear();
  pimpl->timerQueue.clear();
  if (!wasEmpty) pimpl->queueChanged();
}
