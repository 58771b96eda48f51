/*
 * Calls a list of functions in order while letting them change or destroy that list. Each
 * invocation works on a copy of the entries and looks up their serial numbers in the live list
 * before calling. Running invocations are chained through running, where the destructor finds
 * them.
 */
#include <Inventor/misc/SoCallbackList.h>

#include <Inventor/errors/SoDebugError.h>

// One running invokeCallbacks, innermost first. The destructor marks every
// one of them, so a callback that destroys the list ends the invocations
// without touching the freed list.
struct SoCallbackList::Invocation {
  SbBool listDestroyed;
  Invocation * outer;
};

SoCallbackList::~SoCallbackList()
{
  for (Invocation * invocation = running; invocation; invocation = invocation->outer)
    invocation->listDestroyed = TRUE;
}

void
SoCallbackList::addCallback(SoCallbackListCB * function, void * userdata)
{
  if (!function) {
    SoDebugError::post("SoCallbackList::addCallback", "NULL callback function");
    return;
  }
  entries.push_back(Entry{function, userdata, nextSerial++});
}

void
SoCallbackList::removeCallback(SoCallbackListCB * function, void * userdata)
{
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (entry->function == function && entry->userdata == userdata) {
      entries.erase(entry);
      return;
    }
  }
}

void
SoCallbackList::clearCallbacks()
{
  entries.clear();
}

int
SoCallbackList::getNumCallbacks() const
{
  return static_cast<int>(entries.size());
}

SbBool
SoCallbackList::isListed(uint64_t serial) const
{
  for (const Entry & entry : entries)
    if (entry.serial == serial) return TRUE;
  return FALSE;
}

void
SoCallbackList::invokeCallbacks(void * callbackdata)
{
  const std::vector<Entry> snapshot(entries);
  Invocation invocation = {FALSE, running};
  running = &invocation;
  for (const Entry & entry : snapshot) {
    // An entry removed and added again has a new serial, so the old copy is skipped and the new
    // entry waits.
    if (!isListed(entry.serial)) continue;
    entry.function(entry.userdata, callbackdata);
    // Only locals may be used here; running belonged to the destroyed list, so it is not restored.
    if (invocation.listDestroyed) return;
  }
  running = invocation.outer;
}
