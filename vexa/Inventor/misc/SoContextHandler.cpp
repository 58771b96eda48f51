/*
 * Keeps one list of function and closure pairs for the process. When a context is about to go, the
 * pairs are called in the order of their registration, and the deletions scheduled for that
 * context run after them.
 */
#include <Inventor/misc/SoContextHandler.h>

#include <Inventor/elements/SoGLCacheContextElement.h>

#include <algorithm>
#include <vector>

namespace {

struct DestructionCallback {
  SoContextHandler::ContextDestructionCB * func;
  void * closure;

  // Both parts must match, so one function may be registered with several closures.
  bool operator==(const DestructionCallback & other) const
  {
    return func == other.func && closure == other.closure;
  }
};

// Process-wide and never freed: contexts may be destroyed during exit.
std::vector<DestructionCallback> &
destructionCallbacks()
{
  static std::vector<DestructionCallback> * list = new std::vector<DestructionCallback>;
  return *list;
}

} // namespace

void
SoContextHandler::addContextDestructionCallback(ContextDestructionCB * func, void * closure)
{
  if (!func) return;
  std::vector<DestructionCallback> & list = destructionCallbacks();
  const DestructionCallback entry{func, closure};
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

void
SoContextHandler::removeContextDestructionCallback(ContextDestructionCB * func, void * closure)
{
  std::vector<DestructionCallback> & list = destructionCallbacks();
  list.erase(std::remove(list.begin(), list.end(), DestructionCallback{func, closure}), list.end());
}

void
SoContextHandler::destructingContext(uint32_t contextid)
{
  // A copy: a callback may remove itself or add others.
  const std::vector<DestructionCallback> callbacks = destructionCallbacks();
  // A pair that an earlier callback of this round removes is still called from the copy.
  for (const DestructionCallback & entry : callbacks) entry.func(contextid, entry.closure);
  // Last, so that deletions the callbacks schedule are already in place.
  SoGLCacheContextElement::runScheduled(contextid);
}
