#ifndef VEXA_SODB_H
#define VEXA_SODB_H

#include <Inventor/SbBasic.h>

// The entry point of Vexa: registers every class at init() and takes
// everything down again at finish().
class VEXA_DLL_API SoDB {
public:
  // Registers every Vexa class; repeated calls do nothing.
  static void init();
  // Runs the functions given to vx_vexa_atexit, then those given to
  // vx_vexa_atexit_static_internal (each in reverse order), then Vexa's own
  // clean-ups, which empty the type registry. init() may follow.
  static void finish();
  static SbBool isInitialized();
  static const char * getVersion();

private:
  static void initClasses();
  static void cleanUp();
};

#endif
