/*
 * Puts the node's colours, shininess and transparency into the traversal state, where later shapes
 * find them. Rendering, callback, pick and primitive count traversals share doAction for this.
 * Each property is handled alone: it is set only if isSettable allows it, and then markOverride
 * gets the chance to flag it as overriding. The inherited bounding box method stays empty, as a
 * material has no extent.
 */
#include <Inventor/nodes/SoMaterial.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoOverrideElement.h>
#include <Inventor/misc/SoPropertyValue.h>

SO_NODE_SOURCE(SoMaterial)

void
SoMaterial::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoMaterial, SoNode, "Node");
}

// The defaults come from SoLazyElement, so an untouched node and the element agree on what the
// default material is.
SoMaterial::SoMaterial()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoMaterial);
  SO_NODE_ADD_FIELD(ambientColor, (SoLazyElement::getDefaultAmbient()));
  SO_NODE_ADD_FIELD(diffuseColor, (SoLazyElement::getDefaultDiffuse()));
  SO_NODE_ADD_FIELD(specularColor, (SoLazyElement::getDefaultSpecular()));
  SO_NODE_ADD_FIELD(emissiveColor, (SoLazyElement::getDefaultEmissive()));
  SO_NODE_ADD_FIELD(shininess, (SoLazyElement::getDefaultShininess()));
  SO_NODE_ADD_FIELD(transparency, (SoLazyElement::getDefaultTransparency()));
}

SoMaterial::~SoMaterial() = default;

void
SoMaterial::doAction(SoAction * action)
{
  SoState * state = action->getState();
  // The tests are separate, so an override of one property, say the ambient colour, leaves the
  // others open to this node.
  if (SoPropertyValue::isSettable(ambientColor, state, &SoOverrideElement::getAmbientColorOverride)) {
    SoLazyElement::setAmbient(state, ambientColor.getValues(0));
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setAmbientColorOverride);
  }
  if (SoPropertyValue::isSettable(specularColor, state, &SoOverrideElement::getSpecularColorOverride)) {
    SoLazyElement::setSpecular(state, specularColor.getValues(0));
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setSpecularColorOverride);
  }
  if (SoPropertyValue::isSettable(emissiveColor, state, &SoOverrideElement::getEmissiveColorOverride)) {
    SoLazyElement::setEmissive(state, emissiveColor.getValues(0));
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setEmissiveColorOverride);
  }
  if (SoPropertyValue::isSettable(shininess, state, &SoOverrideElement::getShininessOverride)) {
    // Only the first shininess goes to the state, however many the field holds; shapes cannot
    // index this property.
    SoLazyElement::setShininess(state, shininess[0]);
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setShininessOverride);
  }
  // Transparency first, so the packer receives the colours packed with it.
  if (SoPropertyValue::isSettable(transparency, state, &SoOverrideElement::getTransparencyOverride)) {
    // The count goes along with the values, so the number of transparencies may differ from that
    // of the diffuse colours, for instance one for three.
    SoLazyElement::setTransparency(state, this, transparency.getNum(), transparency.getValues(0));
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setTransparencyOverride);
  }
  if (SoPropertyValue::isSettable(diffuseColor, state, &SoOverrideElement::getDiffuseColorOverride)) {
    // The packer is a member of the node, so it outlives this traversal and is handed over again
    // at the next one.
    SoLazyElement::setDiffuse(state, this, diffuseColor.getNum(), diffuseColor.getValues(0), &colorPacker);
    SoPropertyValue::markOverride(this, state, &SoOverrideElement::setDiffuseColorOverride);
  }
}

void
SoMaterial::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
SoMaterial::callback(SoCallbackAction * action)
{
  doAction(action);
}

void
SoMaterial::pick(SoPickAction * action)
{
  doAction(action);
}

void
SoMaterial::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  doAction(action);
}
