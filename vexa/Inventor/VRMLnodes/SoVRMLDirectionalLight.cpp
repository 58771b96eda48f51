/*
 * Turns a VRML light node into a private SoDirectionalLight, created in the constructor as its
 * proxy. updateProxy() runs the base class's update first and then copies the direction across.
 */
#include <Inventor/VRMLnodes/SoVRMLDirectionalLight.h>

#include <Inventor/nodes/SoDirectionalLight.h>

SO_NODE_SOURCE(SoVRMLDirectionalLight)

void
SoVRMLDirectionalLight::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLDirectionalLight, SoVRMLLight, "VRMLLight");
}

SoVRMLDirectionalLight::SoVRMLDirectionalLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLDirectionalLight);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(direction, (0.0f, 0.0f, -1.0f));
  setProxy(new SoDirectionalLight);
}

SoVRMLDirectionalLight::~SoVRMLDirectionalLight() = default;

void
SoVRMLDirectionalLight::updateProxy()
{
  inherited::updateProxy();
  static_cast<SoDirectionalLight *>(getProxy())->direction = direction.getValue();
}
