/*
 * Sets the material binding in the traversal state, which decides how later shapes pick among
 * several materials. The action methods all lead to doAction, which respects an earlier override,
 * resolves the field to an element binding and stores it. If this node is itself an override, it
 * then raises the flag that makes later binding nodes return at once.
 */
#include <Inventor/nodes/SoMaterialBinding.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/misc/SoBindingValue.h>

SO_NODE_SOURCE(SoMaterialBinding)

void
SoMaterialBinding::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoMaterialBinding, SoNode, "Node");
  SO_ENABLE(SoGLRenderAction, SoMaterialBindingElement);
  SO_ENABLE(SoCallbackAction, SoMaterialBindingElement);
  SO_ENABLE(SoPickAction, SoMaterialBindingElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoMaterialBindingElement);
}

SoMaterialBinding::SoMaterialBinding()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoMaterialBinding);
  SO_NODE_ADD_FIELD(value, (DEFAULT));

  // Each enumerator is entered by name before the last macro ties the finished table to the field;
  // one left out here would be unknown to it by name.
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

SoMaterialBinding::~SoMaterialBinding() = default;

void
SoMaterialBinding::doAction(SoAction * action)
{
  SoState * state = action->getState();
  if (SoOverrideElement::getMaterialBindingOverride(state)) return;
  // DEFAULT stands for no binding of its own, so the element's default is passed in to take its
  // place.
  const int binding =
      SoBindingValue::resolve(value, SoMaterialBindingElement::getDefault(), "SoMaterialBinding::doAction");
  // A negative result means there is no usable binding, and the one already in the state stays in
  // force.
  if (binding < 0) return;
  SoMaterialBindingElement::set(state, this, static_cast<SoMaterialBindingElement::Binding>(binding));
  if (isOverride()) SoOverrideElement::setMaterialBindingOverride(state, this, TRUE);
}

void
SoMaterialBinding::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoMaterialBinding::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoMaterialBinding::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
SoMaterialBinding::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoMaterialBinding::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
