#ifndef LORVEX_TESTS_DEBUGERRORCAPTURE_H
#define LORVEX_TESTS_DEBUGERRORCAPTURE_H

#include <Inventor/errors/SoDebugError.h>

#include <string>
#include <vector>

// Collects the messages posted through SoDebugError while it lives, instead
// of printing them, and restores the previous handler at the end.
class DebugErrorCapture {
public:
  struct Message {
    SoDebugError::Severity severity;
    std::string source;
    std::string text;
  };

  DebugErrorCapture()
      : previousHandler(SoDebugError::getHandlerCallback()), previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(&DebugErrorCapture::collect, this);
  }
  ~DebugErrorCapture() { SoDebugError::setHandlerCallback(previousHandler, previousData); }

  DebugErrorCapture(const DebugErrorCapture &) = delete;
  DebugErrorCapture & operator=(const DebugErrorCapture &) = delete;

  const std::vector<Message> & messages() const { return collected; }
  int count() const { return static_cast<int>(collected.size()); }
  int count(SoDebugError::Severity severity) const
  {
    int n = 0;
    for (const Message & message : collected)
      if (message.severity == severity) ++n;
    return n;
  }
  // TRUE when a message's text or source contains part.
  bool contains(const std::string & part) const
  {
    for (const Message & message : collected)
      if (message.text.find(part) != std::string::npos || message.source.find(part) != std::string::npos)
        return true;
    return false;
  }
  // TRUE when exactly one message was posted, from the given source.
  bool onlyFrom(const std::string & source) const
  {
    return collected.size() == 1 && collected[0].source == source;
  }
  const std::string & lastMessage() const { return collected.back().text; }
  // "source: text" of every message, one a line, for failure output.
  std::string describe() const
  {
    std::string all;
    for (const Message & message : collected) all += message.source + ": " + message.text + "\n";
    return all;
  }
  void clear() { collected.clear(); }

private:
  static void collect(const SoError * error, void * data)
  {
    const SoDebugError * debugError = static_cast<const SoDebugError *>(error);
    static_cast<DebugErrorCapture *>(data)->collected.push_back(
        Message{debugError->getSeverity(), debugError->getSource().getString(),
                debugError->getMessage().getString()});
  }

  SoErrorCB * previousHandler;
  void * previousData;
  std::vector<Message> collected;
};

#endif
