#ifndef VEXA_SODB_H
#define VEXA_SODB_H

#include <Inventor/SbBasic.h>

class SbTime;
class SoSensorManager;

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

  // The queues of delay and timer sensors, which the host processes.
  static SoSensorManager * getSensorManager();
  // How often the timer that sets the global field "realTime" (an SoSFTime)
  // to the clock's time fires; 1/12 s by default, 0 stops it.
  static void setRealTimeInterval(const SbTime & deltaT);
  static const SbTime & getRealTimeInterval();
  // Starts or stops that timer; it runs from init() on.
  static void enableRealTimeSensor(SbBool on);

private:
  static void initClasses();
  static void cleanUp();
};

#endif
