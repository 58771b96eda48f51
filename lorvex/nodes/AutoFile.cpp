#include <lorvex/nodes/AutoFile.h>

#include <Inventor/SbString.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoIdleSensor.h>
#include <Inventor/sensors/SoTimerSensor.h>
#include <vx/env.h>

#include <sys/stat.h>

#include <cstdint>

namespace {

// The modification time and size of a file, as the file system reports them.
struct FileStatus {
  int64_t modified = 0;
  int64_t size = 0;

  bool operator==(const FileStatus & other) const { return modified == other.modified && size == other.size; }
  bool operator!=(const FileStatus & other) const { return !(*this == other); }
};

bool
readStatus(const SbString & path, FileStatus & status)
{
  if (path.getLength() == 0) return false;
  struct stat info;
  if (stat(path.getString(), &info) != 0) return false;
  status.modified = int64_t(info.st_mtime);
  status.size = int64_t(info.st_size);
  return true;
}

// The obsolete-field warning is given once per process.
bool stripWarningGiven = false;

} // namespace

class AutoFileP {
public:
  explicit AutoFileP(AutoFile * owner);

  static void poller_cb(void * data, SoSensor *);
  static void idler_cb(void * data, SoSensor *);
  static void toucher_cb(void * data, SoSensor *);

  void check();
  void confirm();
  void schedulePoll();
  void stop();
  SbBool polling() const { return pollTimer.isScheduled() || idleSensor.isScheduled(); }

  SbString lastName;
  SbString fullName;
  SbBool statusKnown = FALSE;
  FileStatus recorded;
  SbBool debug;
  SoTimerSensor confirmTimer;
  SoTimerSensor pollTimer;
  SoIdleSensor idleSensor;
  AutoFile * owner;
};

AutoFileP::AutoFileP(AutoFile * owner)
    : debug(vexa_getenv("LORVEX_AUTOFILE_DEBUG") != nullptr), confirmTimer(&AutoFileP::toucher_cb, this),
      pollTimer(&AutoFileP::poller_cb, this), idleSensor(&AutoFileP::idler_cb, this), owner(owner)
{
  confirmTimer.setInterval(SbTime(double(owner->delay.getValue())));
  pollTimer.setInterval(SbTime(double(owner->interval.getValue())));
  pollTimer.schedule();
}

// The poll timer fires once: the idle-time check schedules it again.
void
AutoFileP::poller_cb(void * data, SoSensor *)
{
  AutoFileP * p = static_cast<AutoFileP *>(data);
  if (p->owner->active.getValue() && !p->idleSensor.isScheduled()) {
    p->idleSensor.setPriority(uint32_t(p->owner->priority.getValue()));
    p->idleSensor.schedule();
  }
  p->pollTimer.unschedule();
}

void
AutoFileP::idler_cb(void * data, SoSensor *)
{
  static_cast<AutoFileP *>(data)->check();
}

void
AutoFileP::toucher_cb(void * data, SoSensor *)
{
  static_cast<AutoFileP *>(data)->confirm();
}

// A new name is read by the file node itself; the check only records the
// new file's status. For the same name, a changed status arms the
// confirmation.
void
AutoFileP::check()
{
  if (!owner->active.getValue()) return;
  const SbString & current = owner->name.getValue();
  FileStatus status;
  if (current.getLength() > 0 && current != lastName) {
    lastName = current;
    fullName = owner->getFullName();
    if (debug) SoDebugError::postInfo("AutoFileP::idler_cb", "loading file '%s'", fullName.getString());
    if (readStatus(fullName, status)) {
      statusKnown = TRUE;
      recorded = status;
    }
  } else if (current.getLength() > 0 && readStatus(fullName, status)) {
    if (!statusKnown) {
      statusKnown = TRUE;
      recorded = status;
    } else if (status != recorded) {
      recorded = status;
      if (!confirmTimer.isScheduled()) {
        confirmTimer.setInterval(SbTime(double(owner->delay.getValue())));
        confirmTimer.schedule();
      }
    }
  }
  schedulePoll();
}

// Reads the file again only when it has kept the status the check saw; a
// file that changed again is left to the next check.
void
AutoFileP::confirm()
{
  FileStatus status;
  if (owner->active.getValue() && readStatus(fullName, status) && status == recorded) {
    if (debug) SoDebugError::postInfo("AutoFileP::toucher_cb", "reloading '%s'", fullName.getString());
    owner->name.touch();
  }
  confirmTimer.unschedule();
}

void
AutoFileP::schedulePoll()
{
  if (pollTimer.isScheduled()) return;
  pollTimer.setInterval(SbTime(double(owner->interval.getValue())));
  pollTimer.schedule();
}

void
AutoFileP::stop()
{
  if (idleSensor.isScheduled()) idleSensor.unschedule();
  if (pollTimer.isScheduled()) pollTimer.unschedule();
  if (confirmTimer.isScheduled()) confirmTimer.unschedule();
}

SO_NODE_SOURCE(AutoFile)

void
AutoFile::initClass()
{
  SO_NODE_INIT_CLASS(AutoFile, SoFile, "File");
}

AutoFile::AutoFile()
{
  SO_NODE_CONSTRUCTOR(AutoFile);
  SO_NODE_ADD_FIELD(active, (TRUE));
  SO_NODE_ADD_FIELD(interval, (1.0f));
  SO_NODE_ADD_FIELD(delay, (1.0f));
  SO_NODE_ADD_FIELD(priority, (int32_t(SoDelayQueueSensor::getDefaultPriority())));
  SO_NODE_ADD_FIELD(stripTopSeparator, (FALSE));
  pimpl = new AutoFileP(this);
}

AutoFile::~AutoFile()
{
  delete pimpl;
}

void
AutoFile::notify(SoNotList * list)
{
  const SoField * field = list->getLastField();
  if (field == &stripTopSeparator && !stripWarningGiven) {
    stripWarningGiven = true;
    SoDebugError::postWarning("AutoFile::notify", "AutoFile::stripTopSeparator field has been obsoleted");
  } else if (field == &active && pimpl) {
    if (!active.getValue())
      pimpl->stop();
    else if (!pimpl->polling())
      pimpl->schedulePoll();
  }
  SoNode::notify(list);
}

// The file node's own search enters the contents only when searching all;
// otherwise the contents are searched here, unless a first match ended the
// search already.
void
AutoFile::search(SoSearchAction * action)
{
  inherited::search(action);
  if (action->isSearchingAll() || action->hasTerminated()) return;
  doAction(action);
}

SbBool
AutoFile::readNamedFile(SoInput * in)
{
  const SbBool ok = inherited::readNamedFile(in);
  if (stripTopSeparator.getValue()) stripSeparator();
  return ok;
}

// Only a plain separator alone at the top is unwrapped.
void
AutoFile::stripSeparator()
{
  SoChildList * children = getChildren();
  if (children->getLength() != 1) return;
  SoNode * top = (*children)[0];
  if (top->getTypeId() != SoSeparator::getClassTypeId()) return;
  SoSeparator * separator = static_cast<SoSeparator *>(top);
  separator->ref();
  children->truncate(0);
  for (int i = 0; i < separator->getNumChildren(); ++i) children->append(separator->getChild(i));
  separator->removeAllChildren();
  separator->unref();
}
