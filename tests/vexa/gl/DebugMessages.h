#ifndef LORVEX_TESTS_VEXA_GL_DEBUGMESSAGES_H
#define LORVEX_TESTS_VEXA_GL_DEBUGMESSAGES_H

#include <Inventor/errors/SoDebugError.h>

#include <string>
#include <vector>

// Collects the SoDebugError messages posted while it lives, instead of
// printing them, and puts the previous handler back afterwards.
class DebugMessages {
public:
  struct Message {
    SoDebugError::Severity severity;
    std::string source;
    std::string text;
  };

  DebugMessages()
      : previous(SoDebugError::getHandlerCallback()), previousData(SoDebugError::getHandlerData())
  {
    SoDebugError::setHandlerCallback(&collect, this);
  }
  ~DebugMessages() { SoDebugError::setHandlerCallback(previous, previousData); }
  DebugMessages(const DebugMessages &) = delete;
  DebugMessages & operator=(const DebugMessages &) = delete;

  const std::vector<Message> & all() const { return messages; }
  size_t count() const { return messages.size(); }
  void clear() { messages.clear(); }

  // "source: text" of every message, one a line, for failure output.
  std::string describe() const
  {
    std::string text;
    for (const Message & m : messages) text += m.source + ": " + m.text + "\n";
    return text;
  }

private:
  static void collect(const SoError * error, void * data)
  {
    const auto * debug = static_cast<const SoDebugError *>(error);
    static_cast<DebugMessages *>(data)->messages.push_back(
        {debug->getSeverity(), debug->getSource().getString(), debug->getMessage().getString()});
  }

  SoErrorCB * previous;
  void * previousData;
  std::vector<Message> messages;
};

#endif
