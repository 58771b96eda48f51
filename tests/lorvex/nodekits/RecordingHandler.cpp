/*
 * Registers RecordingHandler as a node type under LxEventHandler; initClass must run before any
 * instance is constructed.
 */
#include "RecordingHandler.h"

SO_NODE_SOURCE(RecordingHandler)

void
RecordingHandler::initClass()
{
  SO_NODE_INIT_CLASS(RecordingHandler, LxEventHandler, "LxEventHandler");
}

RecordingHandler::RecordingHandler()
{
  SO_NODE_CONSTRUCTOR(RecordingHandler);
}

RecordingHandler::~RecordingHandler() = default;
