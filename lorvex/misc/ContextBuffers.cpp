/*
 * Buffer names are generated the first time a context asks for them and kept in a map under the
 * context's id. They leave it in two ways: contextDestroyed deletes them directly through that
 * context's glue, while releaseAll only schedules their deletion, since it may run with another
 * context or none current. A pointer got from names holds until either of these happens to its
 * context.
 */
#include <lorvex/misc/ContextBuffers.h>

#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/misc/SoContextHandler.h>
#include <vx/glglue.h>

ContextBuffers::ContextBuffers(int perContext) : perContext(perContext)
{
  SoContextHandler::addContextDestructionCallback(&ContextBuffers::contextDestroyed, this);
}

ContextBuffers::~ContextBuffers()
{
  // Unregistered first, so that no later context destruction calls back into a holder that is
  // gone. The deletions that releaseAll schedules carry only the name and never need the holder.
  SoContextHandler::removeContextDestructionCallback(&ContextBuffers::contextDestroyed, this);
  releaseAll();
}

const GLuint *
ContextBuffers::names(uint32_t contextid, const vx_glglue * glue)
{
  auto found = sets.find(contextid);
  if (found != sets.end()) return found->second.data();
  std::vector<GLuint> & set = sets[contextid];
  set.assign(static_cast<size_t>(perContext), 0);
  for (GLuint & name : set) vx_glglue_glGenBuffers(glue, 1, &name);
  return set.data();
}

// One scheduled deletion per name, the name itself as the closure: nothing
// is allocated that could outlive a context that is never current again.
void
ContextBuffers::releaseAll()
{
  // Name 0 is no buffer object in GL, so an entry that is still 0 is passed over.
  for (const auto & entry : sets)
    for (GLuint name : entry.second)
      if (name)
        SoGLCacheContextElement::scheduleDeleteCallback(entry.first, &ContextBuffers::deleteScheduled,
                                                        reinterpret_cast<void *>(static_cast<uintptr_t>(name)));
  sets.clear();
}

void
ContextBuffers::contextDestroyed(uint32_t contextid, void * closure)
{
  ContextBuffers * self = static_cast<ContextBuffers *>(closure);
  auto found = self->sets.find(contextid);
  // A context that was destroyed without having asked for names has no entry here.
  if (found == self->sets.end()) return;
  const vx_glglue * glue = vx_glglue_instance(static_cast<int>(contextid));
  for (GLuint name : found->second)
    if (name) vx_glglue_glDeleteBuffers(glue, 1, &name);
  self->sets.erase(found);
}

void
ContextBuffers::deleteScheduled(void * closure, uint32_t contextid)
{
  const GLuint name = static_cast<GLuint>(reinterpret_cast<uintptr_t>(closure));
  vx_glglue_glDeleteBuffers(vx_glglue_instance(static_cast<int>(contextid)), 1, &name);
}
