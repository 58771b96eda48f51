#include <Inventor/SoDB.h>

#include <Inventor/SbTime.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoType.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/details/SoDetail.h>
#include <Inventor/events/SoEvent.h>
#include <Inventor/elements/SoElement.h>
#include <Inventor/engines/SoEngine.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/fields/SoField.h>
#include <Inventor/fields/SoFieldContainer.h>
#include <Inventor/fields/SoSFTime.h>
#include <Inventor/misc/SoBase.h>
#include <Inventor/misc/SoFontLib.h>
#include <Inventor/misc/SoGlobalField.h>
#include <Inventor/nodes/SoNode.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoSensorManager.h>
#include <Inventor/sensors/SoTimerSensor.h>
#include <vx/atexit.h>

#include <cstring>

namespace {

SbBool initialized = FALSE;

// -- sensors and "realTime" -------------------------------------------------

// The updater of "realTime" is an ordinary timer sensor, so the field moves
// only when the host processes the timer queue and the timer is due.
struct RealTimeUpdater {
  SoTimerSensor * timer = nullptr;
  SoSFTime * field = nullptr;
  SbTime interval = SbTime(1.0 / 12.0);
  SbBool enabled = TRUE;
};

RealTimeUpdater &
realTimeUpdater()
{
  static RealTimeUpdater updater;
  return updater;
}

void
setRealTimeToNow()
{
  RealTimeUpdater & updater = realTimeUpdater();
  if (updater.field) updater.field->setValue(SbTime::getTimeOfDay());
}

void
realTimeTick(void *, SoSensor *)
{
  setRealTimeToNow();
}

// A new clock moves "realTime" to its time at once instead of at the next
// firing; the timer itself has been re-based by the sensor manager.
void
realTimeClockChanged(void *)
{
  if (realTimeUpdater().timer && realTimeUpdater().timer->isScheduled()) setRealTimeToNow();
}

// Keeps the timer scheduled exactly while it is enabled with a positive
// interval.
void
updateRealTimeTimer()
{
  RealTimeUpdater & updater = realTimeUpdater();
  if (!updater.timer) return;
  updater.timer->setInterval(updater.interval);
  const SbBool run = updater.enabled && updater.interval > SbTime::zero();
  if (run && !updater.timer->isScheduled()) {
    // A stopped "realTime" is stale: it catches up as the timer starts.
    setRealTimeToNow();
    updater.timer->schedule();
  } else if (!run) {
    updater.timer->unschedule();
  }
}

void
startSensors()
{
  RealTimeUpdater & updater = realTimeUpdater();
  updater.field = static_cast<SoSFTime *>(SoDB::createGlobalField("realTime", SoSFTime::getClassTypeId()));
  setRealTimeToNow();
  updater.timer = new SoTimerSensor(&realTimeTick, nullptr);
  SoSensorManager::getInstance()->addClockChangeCallback(&realTimeClockChanged, nullptr);
  updateRealTimeTimer();
}

// Stops the updater and empties the queues; the settings start over.
void
finishSensors()
{
  RealTimeUpdater & updater = realTimeUpdater();
  SoSensorManager::getInstance()->removeClockChangeCallback(&realTimeClockChanged, nullptr);
  delete updater.timer;
  updater = RealTimeUpdater();
  SoSensorManager::getInstance()->cleanup();
}

} // namespace

void
SoDB::init()
{
  if (initialized) return;
  initialized = TRUE;
  initClasses();
  startSensors();
}

void
SoDB::initClasses()
{
  // Parents before children; each initClass() is a no-op when its class
  // is registered already.
  SoType::init();
  SoBase::initClass();
  SoFieldContainer::initClass();
  SoField::initClasses();
  SoEngine::initClasses();
  SoDetail::initClasses();
  SoElement::initElements();
  // Actions add methods for SoNode; nodes enable elements in actions.
  SoNode::initClass();
  SoAction::initClasses();
  initFileClasses();
  SoEvent::initClasses();
}

void
SoDB::finish()
{
  if (!initialized) return;
  finishSensors();
  vx_atexit_cleanup();
  cleanUp();
  initialized = FALSE;
}

void
SoDB::cleanUp()
{
  // Fonts hold no types; they go first. Last of all: the registry, with the
  // types nobody removed.
  SoFontLib::cleanup();
  SoType::clean();
}

SbBool
SoDB::isInitialized()
{
  return initialized;
}

const char *
SoDB::getVersion()
{
  return "Vexa " VEXA_VERSION;
}

SoSensorManager *
SoDB::getSensorManager()
{
  return SoSensorManager::getInstance();
}

void
SoDB::setRealTimeInterval(const SbTime & deltaT)
{
  if (deltaT < SbTime::zero()) {
    SoDebugError::post("SoDB::setRealTimeInterval", "negative interval %s s; the interval stays %s s",
                       deltaT.format("%S.%u").getString(),
                       realTimeUpdater().interval.format("%S.%u").getString());
    return;
  }
  realTimeUpdater().interval = deltaT;
  updateRealTimeTimer();
}

const SbTime &
SoDB::getRealTimeInterval()
{
  return realTimeUpdater().interval;
}

void
SoDB::enableRealTimeSensor(SbBool on)
{
  realTimeUpdater().enabled = on ? TRUE : FALSE;
  updateRealTimeTimer();
}

// -- nodes and files -------------------------------------------------------

void
SoDB::initFileClasses()
{
  SoNode::initClasses();
  SoPath::initClass();
  SoGlobalField::initClass();
  // SoDB::finish() clears the hooks with the field classes.
  SoField::setConnectionIO(&SoBase::readConnection, &SoWriteAction::writeConnection);
}

namespace {

// Reads one object of expectedType, or nothing at the end of the input.
SbBool
readObject(const char * source, SoInput * in, SoBase *& base, SoType expectedType)
{
  base = nullptr;
  if (!in) {
    SoDebugError::post(source, "the input is NULL");
    return FALSE;
  }
  // An input without a valid header said so when it was opened.
  if (!in->isValidFile()) return FALSE;
  return SoBase::read(in, base, expectedType);
}

template <class Type>
SbBool
readAs(const char * source, SoInput * in, Type *& result, SoType expectedType)
{
  SoBase * base;
  const SbBool ok = readObject(source, in, base, expectedType);
  result = static_cast<Type *>(base);
  return ok;
}

void
dropMessage(const SoError *, void *)
{
}

} // namespace

SbBool
SoDB::read(SoInput * in, SoNode *& rootNode)
{
  return readAs("SoDB::read", in, rootNode, SoNode::getClassTypeId());
}

SbBool
SoDB::read(SoInput * in, SoPath *& path)
{
  return readAs("SoDB::read", in, path, SoPath::getClassTypeId());
}

SbBool
SoDB::read(SoInput * in, SoBase *& base)
{
  return readAs("SoDB::read", in, base, SoBase::getClassTypeId());
}

namespace {

// The node a top-level object adds to the scene, or NULL.
SoNode *
topLevelNode(SoBase * base)
{
  if (base->isOfType(SoNode::getClassTypeId())) return static_cast<SoNode *>(base);
  if (base->isOfType(SoPath::getClassTypeId())) return static_cast<SoPath *>(base)->getHead();
  return nullptr;
}

// A lone top-level separator stands for the scene itself; the referenced
// root is exchanged for it, referenced.
SoSeparator *
unwrapLoneSeparator(SoSeparator * root)
{
  if (root->getNumChildren() != 1 || !root->getChild(0)->isOfType(SoSeparator::getClassTypeId())) return root;
  SoSeparator * only = static_cast<SoSeparator *>(root->getChild(0));
  only->ref();
  root->unref();
  return only;
}

} // namespace

SoSeparator *
SoDB::readAll(SoInput * in)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  // Each top-level object is read whole or not at all. What fails after a
  // complete top-level node (a stray brace, trailing junk) has been posted
  // with its line and ends the input, but the nodes read so far are kept.
  for (;;) {
    SoBase * base;
    if (!readAs("SoDB::readAll", in, base, SoBase::getClassTypeId())) {
      if (root->getNumChildren() > 0) break;
      root->unref();
      return nullptr;
    }
    if (!base) break;
    base->ref();
    SoNode * node = topLevelNode(base);
    if (node) root->addChild(node);
    else
      SoDebugError::postWarning("SoDB::readAll", "a top-level %s is not part of the scene",
                                base->getTypeId().getName().getString());
    base->unref();
  }
  root = unwrapLoneSeparator(root);
  root->unrefNoDelete();
  return root;
}

SbBool
SoDB::isValidHeader(const char * testString)
{
  if (!testString || (std::strncmp(testString, "#Inventor", 9) != 0 && std::strncmp(testString, "#VRML", 5) != 0))
    return FALSE;
  // The input judges the header; a bad one is an answer here, not an error.
  SoErrorCB * previous = SoDebugError::getHandlerCallback();
  void * previousData = SoDebugError::getHandlerData();
  SoDebugError::setHandlerCallback(&dropMessage, nullptr);
  SbBool valid;
  {
    SoInput in;
    in.setBuffer(testString, std::strlen(testString));
    valid = in.isValidFile();
  }
  SoDebugError::setHandlerCallback(previous, previousData);
  return valid;
}

SoField *
SoDB::getGlobalField(const SbName & name)
{
  const SoGlobalField * global = SoGlobalField::find(name);
  return global ? global->getGlobalField() : nullptr;
}

SoField *
SoDB::createGlobalField(const SbName & name, SoType type)
{
  return SoGlobalField::create(name, type);
}
