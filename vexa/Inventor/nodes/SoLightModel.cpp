/*
 * Puts the chosen light model into the traversal state. Rendering, callback, pick and primitive
 * count actions all run the same doAction, so they see the same model. It tests first whether the
 * field may be set and then whether its value is in range, and leaves the state alone if either
 * test fails.
 */
#include <Inventor/nodes/SoLightModel.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoLightModel)

void
SoLightModel::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoLightModel, SoNode, "Node");
}

SoLightModel::SoLightModel()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoLightModel);
  SO_NODE_ADD_FIELD(model, (PHONG));

  SO_NODE_DEFINE_ENUM_VALUE(Model, BASE_COLOR);
  SO_NODE_DEFINE_ENUM_VALUE(Model, PHONG);
  SO_NODE_SET_SF_ENUM_TYPE(model, Model);
}

SoLightModel::~SoLightModel() = default;

void
SoLightModel::doAction(SoAction * action)
{
  SoState * state = action->getState();
  if (!SoPropertyValue::isSettable(model, state, &SoOverrideElement::getLightModelOverride)) return;
  if (!SoPropertyValue::isInRange(model, BASE_COLOR, PHONG, "SoLightModel::doAction", "model", "light model")) return;
  // The cast carries the number over unchanged, so Model here and in SoLightModelElement must
  // number their values alike.
  SoLightModelElement::set(state, this, static_cast<SoLightModelElement::Model>(model.getValue()));
  // Comes last, so that a value turned down above never gets marked as an override.
  SoPropertyValue::markOverride(this, state, &SoOverrideElement::setLightModelOverride);
}

void
SoLightModel::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoLightModel::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoLightModel::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoLightModel::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
