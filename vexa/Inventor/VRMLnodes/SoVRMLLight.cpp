/*
 * Holds the fields the VRML97 lights share and copies on, intensity and color to the SoLight that
 * does the lighting.
 */
#include <Inventor/VRMLnodes/SoVRMLLight.h>

#include <Inventor/nodes/SoLight.h>

SO_NODE_ABSTRACT_SOURCE(SoVRMLLight)

void
SoVRMLLight::initClass()
{
  SO_NODE_INTERNAL_INIT_ABSTRACT_CLASS(SoVRMLLight, SoVRMLNode, "VRMLNode");
}

SoVRMLLight::SoVRMLLight()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLLight);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(ambientIntensity, (0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(color, (1.0f, 1.0f, 1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(intensity, (1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(on, (TRUE));
}

SoVRMLLight::~SoVRMLLight() = default;

void
SoVRMLLight::updateProxy()
{
  // This class sets no proxy itself: a subclass must have given setProxy an SoLight for the cast
  // to hold.
  SoLight * light = static_cast<SoLight *>(getProxy());
  light->on = on.getValue();
  light->intensity = intensity.getValue();
  light->color = color.getValue();
}
