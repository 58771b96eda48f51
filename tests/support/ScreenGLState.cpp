/*
 * Changes or samples GL state from inside a scene graph, through SoCallback nodes whose functions
 * run when an action traverses them. A setting node reads its values from a list that lives as
 * long as the program; a reading node writes a snapshot to the caller's struct. Both act during GL
 * rendering only, so the snapshot shows the state at the reading node's place in the traversal.
 */
#include "support/ScreenGLState.h"

#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>

#include <deque>

namespace {

struct StateToSet {
  GLenum depthFunction;
  GLint unpackAlignment;
};

// The states of all setting callbacks made, kept to the end of the program.
std::deque<StateToSet> &
statesToSet()
{
  // A deque leaves its elements where they are when push_back grows it, so the pointers held by
  // earlier nodes stay valid; a vector could move them.
  static std::deque<StateToSet> states;
  return states;
}

void
applyState(void * data, SoAction * action)
{
  // SoCallback calls its function for other actions too, and those may run with no GL context
  // current.
  if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
  const StateToSet * state = static_cast<const StateToSet *>(data);
  glDepthFunc(state->depthFunction);
  glPixelStorei(GL_UNPACK_ALIGNMENT, state->unpackAlignment);
}

void
storeState(void * data, SoAction * action)
{
  if (action->isOfType(SoGLRenderAction::getClassTypeId()))
    *static_cast<ScreenGLState *>(data) = currentScreenGLState();
}

} // namespace

bool
ScreenGLState::operator==(const ScreenGLState & other) const
{
  // Compares stack depths but not the matrices on the stacks: a push without its pop shows, a
  // changed top matrix does not.
  return depthFunction == other.depthFunction && unpackAlignment == other.unpackAlignment &&
         matrixMode == other.matrixMode && projectionDepth == other.projectionDepth &&
         modelviewDepth == other.modelviewDepth;
}

std::string
ScreenGLState::describe() const
{
  return "depth function " + std::to_string(depthFunction) + ", unpack alignment " +
         std::to_string(unpackAlignment) + ", matrix mode " + std::to_string(matrixMode) + ", stack depths " +
         std::to_string(projectionDepth) + " and " + std::to_string(modelviewDepth);
}

ScreenGLState
currentScreenGLState()
{
  ScreenGLState state;
  glGetIntegerv(GL_DEPTH_FUNC, &state.depthFunction);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &state.unpackAlignment);
  glGetIntegerv(GL_MATRIX_MODE, &state.matrixMode);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &state.projectionDepth);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &state.modelviewDepth);
  return state;
}

SoCallback *
setDepthAndUnpack(GLenum depthFunction, GLint unpackAlignment)
{
  SoCallback * node = new SoCallback;
  statesToSet().push_back(StateToSet{depthFunction, unpackAlignment});
  node->setCallback(&applyState, &statesToSet().back());
  return node;
}

SoCallback *
readScreenGLState(ScreenGLState * where)
{
  SoCallback * node = new SoCallback;
  // Each rendering overwrites the struct, which must outlive the node's last rendering.
  node->setCallback(&storeState, where);
  return node;
}
