#ifndef LORVEX_CONTEXTBUFFERS_H
#define LORVEX_CONTEXTBUFFERS_H

#include <GL/gl.h>

#include <cstdint>
#include <map>
#include <vector>

struct vx_glglue;

// A fixed number of GL buffer object names for every GL cache context a
// shape draws in. The names of a context that Vexa destroys are deleted at
// once (the context is current then) and forgotten; the names still held
// when the holder goes are handed to Vexa's deferred deletion, which deletes
// them the next time their context is current.
class ContextBuffers {
public:
  explicit ContextBuffers(int perContext);
  ~ContextBuffers();
  ContextBuffers(const ContextBuffers &) = delete;
  ContextBuffers & operator=(const ContextBuffers &) = delete;

  bool has(uint32_t contextid) const { return sets.count(contextid) != 0; }
  // The names of the context, generated through glue at the first call.
  const GLuint * names(uint32_t contextid, const vx_glglue * glue);
  // Deletes the names of every context and forgets them.
  void releaseAll();

private:
  static void contextDestroyed(uint32_t contextid, void * closure);
  static void deleteScheduled(void * closure, uint32_t contextid);

  int perContext;
  std::map<uint32_t, std::vector<GLuint>> sets;
};

#endif
