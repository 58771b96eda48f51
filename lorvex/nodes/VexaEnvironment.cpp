/*
 * Copies the node's fields into the traversal state for GL rendering and callback actions, both by
 * way of setElements(). Nothing is cached in between, so each traversal takes the field values as
 * they are at that moment.
 */
#include <lorvex/nodes/VexaEnvironment.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoEnvironmentElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>

SO_NODE_SOURCE(VexaEnvironment)

void
VexaEnvironment::initClass()
{
  SO_NODE_INIT_CLASS(VexaEnvironment, SoNode, "Node");
}

VexaEnvironment::VexaEnvironment()
{
  SO_NODE_CONSTRUCTOR(VexaEnvironment);
  SO_NODE_ADD_FIELD(ambientIntensity, (0.2f));
  SO_NODE_ADD_FIELD(ambientColor, (1.0f, 1.0f, 1.0f));
  // Only the constant coefficient is set, so by default light does not weaken with distance: the
  // divisor is 0 * d * d + 0 * d + 1 = 1.
  SO_NODE_ADD_FIELD(attenuation, (0.0f, 0.0f, 1.0f));
  SO_NODE_ADD_FIELD(fogType, (NONE));
  SO_NODE_ADD_FIELD(fogColor, (1.0f, 1.0f, 1.0f));
  SO_NODE_ADD_FIELD(fogVisibility, (0.0f));
  SO_NODE_ADD_FIELD(fogStart, (0.0f));

  SO_NODE_DEFINE_ENUM_VALUE(FogType, NONE);
  SO_NODE_DEFINE_ENUM_VALUE(FogType, HAZE);
  SO_NODE_DEFINE_ENUM_VALUE(FogType, FOG);
  SO_NODE_DEFINE_ENUM_VALUE(FogType, SMOKE);
  SO_NODE_SET_SF_ENUM_TYPE(fogType, FogType);
}

VexaEnvironment::~VexaEnvironment() = default;

void
VexaEnvironment::GLRender(SoGLRenderAction * action)
{
  setElements(action->getState());
}

void
VexaEnvironment::callback(SoCallbackAction * action)
{
  setElements(action->getState());
}

void
VexaEnvironment::setElements(SoState * state)
{
  // The attenuation goes into both elements, so code that reads either one finds the same values.
  SoLightAttenuationElement::set(state, this, attenuation.getValue());
  SoEnvironmentElement::set(state, this, ambientIntensity.getValue(), ambientColor.getValue(),
                            attenuation.getValue(), fogType.getValue(), fogColor.getValue(),
                            fogVisibility.getValue(), fogStart.getValue());
}
