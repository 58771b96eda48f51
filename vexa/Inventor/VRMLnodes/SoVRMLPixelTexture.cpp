/*
 * Shows an image held in the scene itself by way of an SoTexture2 proxy, which the constructor
 * installs and updateProxy fills from the fields.
 */
#include <Inventor/VRMLnodes/SoVRMLPixelTexture.h>

#include <Inventor/nodes/SoTexture2.h>

SO_NODE_SOURCE(SoVRMLPixelTexture)

void
SoVRMLPixelTexture::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLPixelTexture, SoVRMLNode, "VRMLNode");
}

SoVRMLPixelTexture::SoVRMLPixelTexture()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLPixelTexture);
  // The default is a 0 by 0 image with no components and no pixels.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(image, (SbVec2s(0, 0), 0, nullptr));
  SO_VRMLNODE_ADD_FIELD(repeatS, (TRUE));
  SO_VRMLNODE_ADD_FIELD(repeatT, (TRUE));
  setProxy(new SoTexture2);
}

SoVRMLPixelTexture::~SoVRMLPixelTexture() = default;

void
SoVRMLPixelTexture::updateProxy()
{
  // The cast holds because the constructor installs an SoTexture2 as the proxy.
  SoTexture2 * texture = static_cast<SoTexture2 *>(getProxy());
  texture->image.setValue(image.getValue());
  texture->wrapS = repeatS.getValue() ? SoTexture2::REPEAT : SoTexture2::CLAMP;
  texture->wrapT = repeatT.getValue() ? SoTexture2::REPEAT : SoTexture2::CLAMP;
}
