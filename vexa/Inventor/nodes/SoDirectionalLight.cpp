/*
 * Describes a directional light to GL as a position with w = 0, which GL takes as a direction.
 */
#include <Inventor/nodes/SoDirectionalLight.h>

SO_NODE_SOURCE(SoDirectionalLight)

void
SoDirectionalLight::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoDirectionalLight, SoLight, "Light");
}

SoDirectionalLight::SoDirectionalLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoDirectionalLight);
  SO_NODE_ADD_FIELD(direction, (0.0f, 0.0f, -1.0f));
}

SoDirectionalLight::~SoDirectionalLight() = default;

void
SoDirectionalLight::sendPlacement(SoState * state, const int lightId)
{
  // GL wants the direction towards the light.
  sendPosition(lightId, -direction.getValue(), 0.0f);
  // In GL a cutoff of 180 degrees means no spot cone.
  sendSpot(lightId, SbVec3f(0.0f, 0.0f, -1.0f), 0.0f, 180.0f);
  // A light at infinity has no distance to fade over.
  sendAttenuation(state, lightId, FALSE);
}
