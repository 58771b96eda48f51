/*
 * Turns the VRML97 material fields into those of an SoMaterial proxy. updateProxy refills the
 * proxy after a change of this node, while applyState runs at each traversal, before the proxy is
 * used.
 */
#include <Inventor/VRMLnodes/SoVRMLMaterial.h>

#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/nodes/SoMaterial.h>

SO_NODE_SOURCE(SoVRMLMaterial)

void
SoVRMLMaterial::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLMaterial, SoVRMLNode, "VRMLNode");
}

SoVRMLMaterial::SoVRMLMaterial()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLMaterial);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(ambientIntensity, (0.2f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(diffuseColor, (0.8f, 0.8f, 0.8f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(emissiveColor, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(shininess, (0.2f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(specularColor, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(transparency, (0.0f));
  setProxy(new SoMaterial);
}

SoVRMLMaterial::~SoVRMLMaterial() = default;

void
SoVRMLMaterial::updateProxy()
{
  SoMaterial * material = static_cast<SoMaterial *>(getProxy());
  material->diffuseColor = diffuseColor.getValue();
  // With the defaults, 0.8 * 0.2 gives an ambient colour of 0.16 in each channel.
  material->ambientColor = diffuseColor.getValue() * ambientIntensity.getValue();
  material->specularColor = specularColor.getValue();
  material->emissiveColor = emissiveColor.getValue();
  material->shininess = shininess.getValue();
  material->transparency = transparency.getValue();
}

void
SoVRMLMaterial::applyState(SoAction * action)
{
  // The light model belongs to the action's state and not to the proxy's fields, so it is set
  // again at each traversal.
  SoLazyElement::setLightModel(action->getState(), SoLazyElement::PHONG);
}
