/*
 * Lights the scene through an SoPointLight proxy that updateProxy fills, first in the base class
 * and then here.
 */
#include <Inventor/VRMLnodes/SoVRMLPointLight.h>

#include <Inventor/nodes/SoPointLight.h>

SO_NODE_SOURCE(SoVRMLPointLight)

void
SoVRMLPointLight::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLPointLight, SoVRMLLight, "VRMLLight");
}

SoVRMLPointLight::SoVRMLPointLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLPointLight);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(attenuation, (1.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(location, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(radius, (100.0f));
  // updateProxy casts the proxy to SoPointLight, so the type made here and that cast must change
  // together.
  setProxy(new SoPointLight);
}

SoVRMLPointLight::~SoVRMLPointLight() = default;

void
SoVRMLPointLight::updateProxy()
{
  inherited::updateProxy();
  static_cast<SoPointLight *>(getProxy())->location = location.getValue();
}
