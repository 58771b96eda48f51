/*
 * Carries the current GL context's id and two render flags on the state stack, and separately
 * keeps a list of callbacks that wait for a context. The stacked values start cleared, are copied
 * up at a push and are overwritten at the top by set(). The callback list belongs to no state:
 * scheduleDeleteCallback() appends to it, and runScheduled() takes out and calls the entries of
 * one context. It does not make that context current, so its caller must have done so.
 */
#include <Inventor/elements/SoGLCacheContextElement.h>

#include <Inventor/misc/SoGLOffscreenContext.h>

#include <vector>

SO_ELEMENT_SOURCE(SoGLCacheContextElement)

namespace {

// One waiting callback. The closure is kept as a bare pointer, so what it points to must live
// until the callback runs.
struct ScheduledDelete {
  uint32_t context;
  SoGLCacheContextElement::SoScheduleDeleteCB * callback;
  void * closure;
};

// Process-wide: deletions outlive the states and actions that scheduled
// them. Never freed, as callbacks may still be scheduled at exit.
std::vector<ScheduledDelete> &
scheduledDeletes()
{
  static std::vector<ScheduledDelete> * list = new std::vector<ScheduledDelete>;
  return *list;
}

} // namespace

void
SoGLCacheContextElement::initClass()
{
  SO_ELEMENT_INTERNAL_INIT_CLASS(SoGLCacheContextElement, SoElement);
}

void
SoGLCacheContextElement::init(SoState *)
{
  context = 0;
  twoPass = FALSE;
  remote = FALSE;
}

void
SoGLCacheContextElement::push(SoState *)
{
  const SoGLCacheContextElement * below = static_cast<const SoGLCacheContextElement *>(getNextInStack());
  context = below->context;
  twoPass = below->twoPass;
  remote = below->remote;
}

// Only the context id decides a match; the two flags are neither compared here nor copied by
// copyMatchInfo().
SbBool
SoGLCacheContextElement::matches(const SoElement * element) const
{
  return inherited::matches(element) && static_cast<const SoGLCacheContextElement *>(element)->context == context;
}

SoElement *
SoGLCacheContextElement::copyMatchInfo() const
{
  SoGLCacheContextElement * copy = static_cast<SoGLCacheContextElement *>(getTypeId().createInstance());
  if (copy) copy->context = context;
  return copy;
}

void
SoGLCacheContextElement::set(SoState * state, uint32_t ctx, SbBool twoPassTransparency, SbBool remoteRendering)
{
  SoGLCacheContextElement * element = static_cast<SoGLCacheContextElement *>(getElement(state, classStackIndex));
  if (!element) return;
  element->context = ctx;
  element->twoPass = twoPassTransparency;
  element->remote = remoteRendering;
}

uint32_t
SoGLCacheContextElement::get(SoState * state)
{
  const SoGLCacheContextElement * element =
      static_cast<const SoGLCacheContextElement *>(getConstElement(state, classStackIndex));
  return element ? element->context : 0;
}

SbBool
SoGLCacheContextElement::getIsRemoteRendering(SoState * state)
{
  const SoGLCacheContextElement * element =
      static_cast<const SoGLCacheContextElement *>(getConstElement(state, classStackIndex));
  return element ? element->remote : FALSE;
}

SbBool
SoGLCacheContextElement::getTwoPassTransparency(SoState * state)
{
  const SoGLCacheContextElement * element =
      static_cast<const SoGLCacheContextElement *>(getConstElement(state, classStackIndex));
  return element ? element->twoPass : FALSE;
}

uint32_t
SoGLCacheContextElement::getUniqueCacheContext()
{
  return SoGLOffscreenContext::allocateCacheContextId();
}

void
SoGLCacheContextElement::shouldAutoCache(SoState *, int)
{
}

void
SoGLCacheContextElement::scheduleDeleteCallback(const uint32_t contextid, SoScheduleDeleteCB * cb, void * closure)
{
  // runScheduled() calls its entries unchecked, so a null callback has to stop here.
  if (!cb) return;
  scheduledDeletes().push_back({contextid, cb, closure});
}

void
SoGLCacheContextElement::runScheduled(const uint32_t contextid)
{
  std::vector<ScheduledDelete> & all = scheduledDeletes();
  std::vector<ScheduledDelete> due;
  std::vector<ScheduledDelete> kept;
  // Splits the list in order: with entries for contexts 3, 5, 3 and contextid 3, due gets the
  // first and third, kept the second.
  for (const ScheduledDelete & entry : all) (entry.context == contextid ? due : kept).push_back(entry);
  if (due.empty()) return;
  // The shared list is replaced before a callback runs, so an entry scheduled by a callback, even
  // for this context, lands there and cannot disturb the loop over due.
  all.swap(kept);
  for (const ScheduledDelete & entry : due) entry.callback(entry.closure, contextid);
}
