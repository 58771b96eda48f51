/*
 * Presents a VRML image texture through a private SoTexture2. The constructor creates it as the
 * proxy, and updateProxy() copies the file name and the two repeat flags into it.
 */
#include <Inventor/VRMLnodes/SoVRMLImageTexture.h>

#include <Inventor/nodes/SoTexture2.h>

SO_NODE_SOURCE(SoVRMLImageTexture)

void
SoVRMLImageTexture::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLImageTexture, SoVRMLNode, "VRMLNode");
}

SoVRMLImageTexture::SoVRMLImageTexture()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLImageTexture);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(url, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(repeatS, (TRUE));
  SO_VRMLNODE_ADD_FIELD(repeatT, (TRUE));
  setProxy(new SoTexture2);
}

SoVRMLImageTexture::~SoVRMLImageTexture() = default;

void
SoVRMLImageTexture::updateProxy()
{
  SoTexture2 * texture = static_cast<SoTexture2 *>(getProxy());
  const SbString name = url.getNum() > 0 ? url[0] : SbString();
  // Assigning a field notifies even if the value is the same, so a change to repeatS or repeatT
  // alone leaves the file name untouched.
  if (texture->filename.getValue() != name) texture->filename = name;
  texture->wrapS = repeatS.getValue() ? SoTexture2::REPEAT : SoTexture2::CLAMP;
  texture->wrapT = repeatT.getValue() ? SoTexture2::REPEAT : SoTexture2::CLAMP;
}
