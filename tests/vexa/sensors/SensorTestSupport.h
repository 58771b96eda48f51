#ifndef LORVEX_TESTS_VEXA_SENSORS_SENSORTESTSUPPORT_H
#define LORVEX_TESTS_VEXA_SENSORS_SENSORTESTSUPPORT_H

#include <Inventor/SbTime.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/sensors/SoSensor.h>

#include "support/TestClock.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Shows times in seconds in test failures.
inline void
PrintTo(const SbTime & t, std::ostream * os)
{
  *os << t.format("%S.%u").getString() << " s";
}

// Records which sensors ran, by name and in order, with the clock's time of
// each run; an optional action runs after the record (it may delete the sensor).
class CallLog {
public:
  typedef std::function<void(SoSensor *)> Action;

  void watch(SoSensor & sensor, const char * name, Action then = Action())
  {
    entries[&sensor] = Entry{name, std::move(then)};
    sensor.setFunction(&CallLog::record);
    sensor.setData(this);
  }

  std::vector<std::string> calls;
  std::vector<SbTime> times;

private:
  struct Entry {
    std::string name;
    Action then;
  };

  static void record(void * data, SoSensor * sensor)
  {
    CallLog * log = static_cast<CallLog *>(data);
    const Entry entry = log->entries[sensor];
    log->calls.push_back(entry.name);
    log->times.push_back(SbTime::getTimeOfDay());
    if (entry.then) entry.then(sensor);
  }

  std::map<const SoSensor *, Entry> entries;
};

// Collects the debug messages posted while it lives.
class PostedMessages {
public:
  PostedMessages()
      : previous(SoDebugError::getHandlerCallback()), previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(&PostedMessages::collect, this);
  }
  ~PostedMessages() { SoDebugError::setHandlerCallback(previous, previousData); }
  PostedMessages(const PostedMessages &) = delete;
  PostedMessages & operator=(const PostedMessages &) = delete;

  // "error", "warning" or "info", then the source: "warning SbTime::SbTime".
  std::vector<std::string> posted;

private:
  static void collect(const SoError * error, void * data)
  {
    const SoDebugError * debug = static_cast<const SoDebugError *>(error);
    static const char * const severities[] = {"error", "warning", "info"};
    static_cast<PostedMessages *>(data)->posted.push_back(std::string(severities[debug->getSeverity()]) +
                                                          " " + debug->getSource().getString());
  }

  SoErrorCB * previous;
  void * previousData;
};

#endif
