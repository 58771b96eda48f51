/*
 * Lights the scene through an SoSpotLight proxy; after the base class's share, updateProxy adds
 * the place, direction and cone angle.
 */
#include <Inventor/VRMLnodes/SoVRMLSpotLight.h>

#include <Inventor/nodes/SoSpotLight.h>

SO_NODE_SOURCE(SoVRMLSpotLight)

void
SoVRMLSpotLight::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLSpotLight, SoVRMLLight, "VRMLLight");
}

SoVRMLSpotLight::SoVRMLSpotLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLSpotLight);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(attenuation, (1.0f, 0.0f, 0.0f));
  // Both angles are in radians, here 90 degrees against a cutOffAngle of 45; in VRML97 a beam
  // wider than the cutoff gives even intensity across the cone.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(beamWidth, (1.570796f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(cutOffAngle, (0.785398f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(direction, (0.0f, 0.0f, -1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(location, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(radius, (100.0f));
  setProxy(new SoSpotLight);
}

SoVRMLSpotLight::~SoVRMLSpotLight() = default;

void
SoVRMLSpotLight::updateProxy()
{
  inherited::updateProxy();
  SoSpotLight * light = static_cast<SoSpotLight *>(getProxy());
  light->location = location.getValue();
  light->direction = direction.getValue();
  light->cutOffAngle = cutOffAngle.getValue();
}
