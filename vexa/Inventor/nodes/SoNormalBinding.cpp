/*
 * Resolves the value field to a normal binding and stores it in the traversal state, where
 * setUpRuns of SoNonIndexedShape reads it to match normals to corners. The action methods all
 * forward to doAction, so the override rules are the same for each action.
 */
#include <Inventor/nodes/SoNormalBinding.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoNormalBindingElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/misc/SoBindingValue.h>

SO_NODE_SOURCE(SoNormalBinding)

void
SoNormalBinding::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoNormalBinding, SoNode, "Node");
  // An element has to be enabled for an action before nodes can set or read it in that action's
  // state.
  SO_ENABLE(SoGLRenderAction, SoNormalBindingElement);
  SO_ENABLE(SoCallbackAction, SoNormalBindingElement);
  SO_ENABLE(SoPickAction, SoNormalBindingElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoNormalBindingElement);
}

SoNormalBinding::SoNormalBinding()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoNormalBinding);
  SO_NODE_ADD_FIELD(value, (DEFAULT));

  // The names are registered first and then attached to the field by the last macro, so that value
  // can be read and written by name. A new binding needs a line here too.
  SO_NODE_DEFINE_ENUM_VALUE(Binding, DEFAULT);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, OVERALL);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_PART);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_PART_INDEXED);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_FACE);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_FACE_INDEXED);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_VERTEX);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_VERTEX_INDEXED);
  SO_NODE_SET_SF_ENUM_TYPE(value, Binding);
}

SoNormalBinding::~SoNormalBinding() = default;

void
SoNormalBinding::doAction(SoAction * action)
{
  SoState * state = action->getState();
  if (SoOverrideElement::getNormalBindingOverride(state)) return;
  const int binding =
      SoBindingValue::resolve(value, SoNormalBindingElement::getDefault(), "SoNormalBinding::doAction");
  // A negative result means there is no binding to set. The state keeps the one in force, and the
  // override flag is not raised either.
  if (binding < 0) return;
  // The cast relies on resolve answering numbers from the element's own enumeration.
  SoNormalBindingElement::set(state, this, static_cast<SoNormalBindingElement::Binding>(binding));
  if (isOverride()) SoOverrideElement::setNormalBindingOverride(state, this, TRUE);
}

void
SoNormalBinding::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoNormalBinding::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoNormalBinding::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoNormalBinding::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoNormalBinding::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
