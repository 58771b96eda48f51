#ifndef LORVEX_TESTS_LORVEX_NODEKITS_RECORDINGHANDLER_H
#define LORVEX_TESTS_LORVEX_NODEKITS_RECORDINGHANDLER_H

#include <lorvex/eventhandlers/LxEventHandler.h>

#include <Inventor/actions/SoHandleEventAction.h>

#include <vector>

// A handler that records what its kit hands it, and on each pulse rolls
// the camera it can reach.
class RecordingHandler : public LxEventHandler {
  typedef LxEventHandler inherited;
  SO_NODE_HEADER(RecordingHandler);

public:
  static void initClass();
  RecordingHandler();

  void handleEvent(SoHandleEventAction * action) override { events.push_back(action->getEvent()); }
  void preRender(SoGLRenderAction *) override { ++renders; }
  void pulse() override
  {
    ++pulses;
    rollCamera(0.1f);
  }
  using LxEventHandler::getCamera;
  using LxEventHandler::normalizedPosition;
  using LxEventHandler::rollCamera;
  using LxEventHandler::pitchCamera;
  using LxEventHandler::yawCamera;

  std::vector<const SoEvent *> events;
  int renders = 0;
  int pulses = 0;

protected:
  ~RecordingHandler() override;
};

#endif
