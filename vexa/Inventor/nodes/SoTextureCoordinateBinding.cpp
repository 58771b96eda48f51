/*
 * Tells the shapes that follow how texture coordinates are matched to their vertices, by setting
 * the binding element. Rendering, callback, pick and primitive count actions all pass through
 * doAction, which lets just the two real bindings reach the state.
 */
#include <Inventor/nodes/SoTextureCoordinateBinding.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoTextureCoordinateBindingElement.h>
#include <Inventor/errors/SoDebugError.h>

SO_NODE_SOURCE(SoTextureCoordinateBinding)

void
SoTextureCoordinateBinding::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoTextureCoordinateBinding, SoNode, "Node");
  // An element has to be enabled for an action before a node may set it there. These four match
  // the action methods below, so a method for a further action needs its own line here.
  SO_ENABLE(SoGLRenderAction, SoTextureCoordinateBindingElement);
  SO_ENABLE(SoCallbackAction, SoTextureCoordinateBindingElement);
  SO_ENABLE(SoPickAction, SoTextureCoordinateBindingElement);
  SO_ENABLE(SoGetPrimitiveCountAction, SoTextureCoordinateBindingElement);
}

SoTextureCoordinateBinding::SoTextureCoordinateBinding()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoTextureCoordinateBinding);
  SO_NODE_ADD_FIELD(value, (PER_VERTEX_INDEXED));

  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_VERTEX);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, PER_VERTEX_INDEXED);
  SO_NODE_DEFINE_ENUM_VALUE(Binding, DEFAULT);
  SO_NODE_SET_SF_ENUM_TYPE(value, Binding);
}

SoTextureCoordinateBinding::~SoTextureCoordinateBinding() = default;

void
SoTextureCoordinateBinding::doAction(SoAction * action)
{
  // An ignored field keeps the binding set by an earlier node.
  if (value.isIgnored()) return;
  const int binding = value.getValue();
  // A file can hold any integer, so the number is checked before the cast to the element's enum.
  // The warning has no once-only flag and repeats at each traversal.
  if (binding != PER_VERTEX && binding != PER_VERTEX_INDEXED) {
    SoDebugError::postWarning("SoTextureCoordinateBinding::doAction",
                              "value %d is no binding; the element keeps its value", binding);
    return;
  }
  SoTextureCoordinateBindingElement::set(action->getState(), this,
                                         static_cast<SoTextureCoordinateBindingElement::Binding>(binding));
}

void
SoTextureCoordinateBinding::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoTextureCoordinateBinding::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoTextureCoordinateBinding::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoTextureCoordinateBinding::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
