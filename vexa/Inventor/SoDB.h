#ifndef VEXA_SODB_H
#define VEXA_SODB_H

#include <Inventor/SbBasic.h>
#include <Inventor/SoType.h>

class SbName;
class SbTime;
class SoBase;
class SoField;
class SoInput;
class SoNode;
class SoPath;
class SoSensorManager;
class SoSeparator;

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

  // Reads the next object of the input. FALSE on error (one message, with
  // the file and line); TRUE with NULL when nothing is left. The object
  // read is unreferenced.
  static SbBool read(SoInput * in, SoNode *& rootNode);
  static SbBool read(SoInput * in, SoPath *& path);
  static SbBool read(SoInput * in, SoBase *& base);
  // Every top-level node of the input, unreferenced: the file's only
  // top-level node itself when that is an SoSeparator (so writing a scene
  // and reading it back adds no level), else a new separator holding each
  // top-level node in file order, a top-level path giving its head node.
  // An error after at least one complete top-level node is posted (with its
  // line) and ends the reading, keeping the nodes read so far; NULL on an
  // error before any.
  static SoSeparator * readAll(SoInput * in);
  // TRUE when the text begins with the header of a file Vexa reads
  // (Inventor 1.0 to 2.1 ASCII, VRML 1.0, VRML97).
  static SbBool isValidHeader(const char * testString);

  // NULL when there is no global field of that name.
  static SoField * getGlobalField(const SbName & name);
  // The global field of that name and type, made at the first call; NULL
  // when the name belongs to a field of another type.
  static SoField * createGlobalField(const SbName & name, SoType type);

private:
  static void initClasses();
  // The node core and the file reader and writer.
  static void initFileClasses();
  static void cleanUp();
};

#endif
