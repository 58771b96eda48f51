/*
 * Redirects SoDebugError messages into a list for the lifetime of an object. Construction saves
 * the current handler and its data, then installs collect with this object as the data;
 * destruction puts the saved pair back. Instances alive together must be destroyed in reverse
 * order, or a handler pointing at a dead object is reinstated.
 */
#ifndef VEXA_TESTS_UTILS_ERRORCOLLECTOR_H
#define VEXA_TESTS_UTILS_ERRORCOLLECTOR_H

#include <Inventor/errors/SoDebugError.h>

#include <string>
#include <vector>

// Catches every SoDebugError message posted during its lifetime instead of
// printing it, and restores the previous handler afterwards.
class ErrorCollector {
public:
  struct Message {
    SoDebugError::Severity severity;
    std::string source;
    std::string text;
  };

  ErrorCollector()
      : previousHandler(SoDebugError::getHandlerCallback()),
        previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(collect, this);
  }
  ~ErrorCollector() { SoDebugError::setHandlerCallback(previousHandler, previousData); }
  // A copy would restore the saved handler a second time, while messages kept going to the object
  // whose address was registered.
  ErrorCollector(const ErrorCollector &) = delete;
  ErrorCollector & operator=(const ErrorCollector &) = delete;

  const std::vector<Message> & messages() const { return collected; }
  size_t count() const { return collected.size(); }
  void clear() { collected.clear(); }

private:
  static void
  collect(const SoError * error, void * data)
  {
    const SoDebugError * debug = static_cast<const SoDebugError *>(error);
    static_cast<ErrorCollector *>(data)->collected.push_back(
        {debug->getSeverity(), debug->getSource().getString(), debug->getMessage().getString()});
  }

  SoErrorCB * previousHandler;
  void * previousData;
  std::vector<Message> collected;
};

#endif
