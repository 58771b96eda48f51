/*
 * Describes a light that has a position but no cone, for the light id it is given.
 */
#include <Inventor/nodes/SoPointLight.h>

SO_NODE_SOURCE(SoPointLight)

void
SoPointLight::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoPointLight, SoLight, "Light");
}

SoPointLight::SoPointLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoPointLight);
  SO_NODE_ADD_FIELD(location, (0.0f, 0.0f, 1.0f));
}

SoPointLight::~SoPointLight() = default;

void
SoPointLight::sendPlacement(SoState * state, const int lightId)
{
  // The last argument is the homogeneous coordinate: 1 makes this a position, where 0 would mean a
  // direction.
  sendPosition(lightId, location.getValue(), 1.0f);
  // A cutoff of 180 degrees is OpenGL's setting for no cone.
  sendSpot(lightId, SbVec3f(0.0f, 0.0f, -1.0f), 0.0f, 180.0f);
  sendAttenuation(state, lightId, TRUE);
}
