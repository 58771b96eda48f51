#ifndef VEXA_SOCONTEXTHANDLER_H
#define VEXA_SOCONTEXTHANDLER_H

#include <Inventor/SbBasic.h>

// Tells whoever keeps GL objects per context that a context goes away, so
// that they can delete them while it is still current.
class VEXA_DLL_API SoContextHandler {
public:
  typedef void ContextDestructionCB(uint32_t contextid, void * userdata);

  // A pair already added is not added again.
  static void addContextDestructionCallback(ContextDestructionCB * func, void * closure);
  static void removeContextDestructionCallback(ContextDestructionCB * func, void * closure);
  // Called with the context current, before it is destroyed: runs the
  // destruction callbacks, then the deletions scheduled for the context
  // through SoGLCacheContextElement::scheduleDeleteCallback.
  static void destructingContext(uint32_t contextid);
};

#endif
