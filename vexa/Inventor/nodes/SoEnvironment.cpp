/*
 * Puts the ambient light, the attenuation and the fog into the traversal state for rendering and
 * for callback actions. Both actions go through setElements, which hands all the values to
 * SoEnvironmentElement in one call and gives attenuation to SoLightAttenuationElement as well, so
 * the two elements hold the same factors.
 */
#include <Inventor/nodes/SoEnvironment.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoEnvironmentElement.h>
#include <Inventor/elements/SoLightAttenuationElement.h>
#include <Inventor/errors/SoDebugError.h>

SO_NODE_SOURCE(SoEnvironment)

void
SoEnvironment::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoEnvironment, SoNode, "Node");
}

SoEnvironment::SoEnvironment()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoEnvironment);
  SO_NODE_ADD_FIELD(ambientIntensity, (0.2f));
  SO_NODE_ADD_FIELD(ambientColor, (1.0f, 1.0f, 1.0f));
  // Inventor orders these factors as squared, linear and constant. The default divides by 0 * d *
  // d + 0 * d + 1 = 1, so light does not weaken with distance.
  SO_NODE_ADD_FIELD(attenuation, (0.0f, 0.0f, 1.0f));
  SO_NODE_ADD_FIELD(fogType, (NONE));
  SO_NODE_ADD_FIELD(fogColor, (1.0f, 1.0f, 1.0f));
  SO_NODE_ADD_FIELD(fogVisibility, (0.0f));

  SO_NODE_DEFINE_ENUM_VALUE(FogType, NONE);
  SO_NODE_DEFINE_ENUM_VALUE(FogType, HAZE);
  SO_NODE_DEFINE_ENUM_VALUE(FogType, FOG);
  SO_NODE_DEFINE_ENUM_VALUE(FogType, SMOKE);
  SO_NODE_SET_SF_ENUM_TYPE(fogType, FogType);
}

SoEnvironment::~SoEnvironment() = default;

int
SoEnvironment::usableFogType() const
{
  const int type = fogType.getValue();
  // The enum runs from 0 to 3 without gaps, so two comparisons cover it: 3 passes, while 4 and -1
  // become NONE. A type added after SMOKE needs a new upper bound here.
  if (type >= NONE && type <= SMOKE) return type;
  SoDebugError::postWarning("SoEnvironment::setElements", "fog type %d is unknown; no fog is used", type);
  return NONE;
}

void
SoEnvironment::setElements(SoState * state)
{
  SoEnvironmentElement::set(state, this, ambientIntensity.getValue(), ambientColor.getValue(),
                            attenuation.getValue(), usableFogType(), fogColor.getValue(), fogVisibility.getValue());
  SoLightAttenuationElement::set(state, this, attenuation.getValue());
}

void
SoEnvironment::GLRender(SoGLRenderAction * action)
{
  setElements(action->getState());
}

void
SoEnvironment::callback(SoCallbackAction * action)
{
  setElements(action->getState());
}
