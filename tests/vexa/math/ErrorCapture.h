/*
 * Redirects SoDebugError to a collector while one object lives, so that a test can count messages
 * or ask for their source. The constructor saves the installed handler and its data before setting
 * its own, and the destructor puts them back, so nested captures must end in reverse order, as
 * locals do.
 */
#ifndef VEXA_TESTS_MATH_ERRORCAPTURE_H
#define VEXA_TESTS_MATH_ERRORCAPTURE_H

#include <Inventor/errors/SoDebugError.h>

#include <string>
#include <vector>

// Collects the debug messages posted while it lives, instead of printing them.
class ErrorCapture {
public:
  ErrorCapture()
      : previousCallback(SoDebugError::getHandlerCallback()), previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(collect, this);
  }
  ~ErrorCapture() { SoDebugError::setHandlerCallback(previousCallback, previousData); }
  // The handler holds this object's address, and a copy's destructor would reset the handler while
  // the original still collects.
  ErrorCapture(const ErrorCapture &) = delete;
  ErrorCapture & operator=(const ErrorCapture &) = delete;

  int count() const { return static_cast<int>(sources.size()); }
  // TRUE when exactly one message was posted, from the given source.
  bool onlyFrom(const char * source) const { return sources.size() == 1 && sources[0] == source; }
  // Needs at least one message, since back() on an empty vector is undefined.
  const std::string & lastMessage() const { return messages.back(); }

private:
  static void collect(const SoError * error, void * data)
  {
    ErrorCapture * self = static_cast<ErrorCapture *>(data);
    const SoDebugError * debug = static_cast<const SoDebugError *>(error);
    self->sources.push_back(debug->getSource().getString());
    self->messages.push_back(debug->getMessage().getString());
  }

  SoErrorCB * previousCallback;
  void * previousData;
  std::vector<std::string> sources;
  std::vector<std::string> messages;
};

#endif
