/*
 * Traverses children between a push and a pop of the state, so that what they set is undone before
 * the next sibling is reached. GL rendering is split by path code into three methods, and the one
 * that draws all the children may skip them after a cull test. The matrix action enters only when
 * the path leads through this node. A push must be matched by a pop on each way out, which is why
 * the early returns come before the push.
 */
#include <Inventor/nodes/SoSeparator.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoCullElement.h>
#include <Inventor/elements/SoViewportRegionElement.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoState.h>

SO_NODE_SOURCE(SoSeparator)

void
SoSeparator::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoSeparator, SoGroup, "Group");
}

SoSeparator::SoSeparator()
{
  addFields();
}

SoSeparator::SoSeparator(int nChildren) : SoGroup(nChildren)
{
  addFields();
}

SoSeparator::~SoSeparator() = default;

// Shared by both constructors so that they set up the same fields. The enum values are defined
// before the fields are tied to the enum type that names them.
void
SoSeparator::addFields()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoSeparator);
  SO_NODE_ADD_FIELD(renderCaching, (AUTO));
  SO_NODE_ADD_FIELD(boundingBoxCaching, (AUTO));
  SO_NODE_ADD_FIELD(renderCulling, (AUTO));
  SO_NODE_ADD_FIELD(pickCulling, (AUTO));

  SO_NODE_DEFINE_ENUM_VALUE(CacheEnabled, OFF);
  SO_NODE_DEFINE_ENUM_VALUE(CacheEnabled, ON);
  SO_NODE_DEFINE_ENUM_VALUE(CacheEnabled, AUTO);
  SO_NODE_SET_SF_ENUM_TYPE(renderCaching, CacheEnabled);
  SO_NODE_SET_SF_ENUM_TYPE(boundingBoxCaching, CacheEnabled);
  SO_NODE_SET_SF_ENUM_TYPE(renderCulling, CacheEnabled);
  SO_NODE_SET_SF_ENUM_TYPE(pickCulling, CacheEnabled);
}

SbBool
SoSeparator::affectsState() const
{
  // The pop takes back what the children did, so a traversal may pass over this node without
  // changing what follows.
  return FALSE;
}

// -- traversal -------------------------------------------------------------

void
SoSeparator::doAction(SoAction * action)
{
  SoState * state = action->getState();
  state->push();
  inherited::doAction(action);
  state->pop();
}

void
SoSeparator::GLRender(SoGLRenderAction * action)
{
  int numIndices;
  const int * indices;
  switch (action->getPathCode(numIndices, indices)) {
  case SoAction::NO_PATH:
  // Below the path's end the whole subtree belongs to the path, so it is drawn as if there were no
  // path.
  case SoAction::BELOW_PATH:
    GLRenderBelowPath(action);
    break;
  case SoAction::IN_PATH:
    GLRenderInPath(action);
    break;
  case SoAction::OFF_PATH:
    GLRenderOffPath(action);
    break;
  }
}

SbBool
SoSeparator::cullTest(SoState * state)
{
  // AUTO returns here as OFF does, so the cost of a bounding box traversal is paid only on
  // request.
  if (renderCulling.getValue() != ON) return FALSE;
  SoGetBoundingBoxAction boxAction(SoViewportRegionElement::get(state));
  // Starts a separate traversal at this node, so the box comes from this subtree alone. The state
  // passed in is still needed to compare the box with the cull planes.
  boxAction.apply(this);
  return SoCullElement::cullTest(state, boxAction.getBoundingBox());
}

void
SoSeparator::GLRenderBelowPath(SoGLRenderAction * action)
{
  SoState * state = action->getState();
  if (cullTest(state)) return;
  state->push();
  children->traverse(action);
  state->pop();
}

void
SoSeparator::GLRenderInPath(SoGLRenderAction * action)
{
  int numIndices;
  const int * indices;
  action->getPathCode(numIndices, indices);
  SoState * state = action->getState();
  state->push();
  // No cull test is made here: the children the path asks for are traversed even with
  // renderCulling ON.
  children->traverseInPath(action, numIndices, indices);
  state->pop();
}

void
SoSeparator::GLRenderOffPath(SoGLRenderAction *)
{
  // Nothing under a separator beside the path affects what follows it.
}

void
SoSeparator::getMatrix(SoGetMatrixAction * action)
{
  int numIndices;
  const int * indices;
  // With any other path code the children cannot move the target, since their transformations end
  // with this separator.
  if (action->getPathCode(numIndices, indices) != SoAction::IN_PATH) return;
  SoState * state = action->getState();
  state->push();
  children->traverseInPath(action, numIndices, indices);
  state->pop();
}
