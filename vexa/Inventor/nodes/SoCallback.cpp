/*
 * Holds one function pointer with its user data and calls it from doAction, to which the action
 * methods forward. Neither pointer is a field, so setCallback and copyContents are the places
 * where they change after construction.
 */
#include <Inventor/nodes/SoCallback.h>

#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoHandleEventAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/actions/SoSearchAction.h>

SO_NODE_SOURCE(SoCallback)

void
SoCallback::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoCallback, SoNode, "Node");
}

SoCallback::SoCallback() : function(nullptr), userData(nullptr)
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoCallback);
}

SoCallback::~SoCallback() = default;

// Both values are replaced together, so a call without data resets userData to null. The node
// never frees the data; its owner must keep it alive while the function can still be called.
void
SoCallback::setCallback(SoCallbackCB * newFunction, void * newUserData)
{
  function = newFunction;
  userData = newUserData;
}

// A copy calls the same function with the same data.
void
SoCallback::copyContents(const SoFieldContainer * from, SbBool copyConnections)
{
  // The inherited copy cannot know the two plain pointers, so they follow by hand. The data itself
  // is shared, not duplicated.
  inherited::copyContents(from, copyConnections);
  const SoCallback * original = static_cast<const SoCallback *>(from);
  function = original->function;
  userData = original->userData;
}

void
SoCallback::doAction(SoAction * action)
{
  if (function) function(userData, action);
}

void
SoCallback::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoCallback::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoCallback::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoCallback::getMatrix(SoGetMatrixAction * action)
{
  doAction(action);
}

void
SoCallback::handleEvent(SoHandleEventAction * action)
{
  doAction(action);
}

void
SoCallback::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoCallback::search(SoSearchAction * action)
{
  // The function runs before the node is tested against the search, so it is called whether or not
  // the node matches.
  doAction(action);
  inherited::search(action);
}

void
SoCallback::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}

void
SoCallback::audioRender(SoAudioRenderAction * action)
{
  doAction(action);
}
