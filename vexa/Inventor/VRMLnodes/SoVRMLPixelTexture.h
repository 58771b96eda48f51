/*
 * Declares a texture node whose pixels sit in a field; updateProxy is the hook that carries them
 * and the two repeat flags to the node that does the texturing.
 */
#ifndef VEXA_SOVRMLPIXELTEXTURE_H
#define VEXA_SOVRMLPIXELTEXTURE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFImage.h>

// A VRML97 PixelTexture: the image its field holds.
class VEXA_DLL_API SoVRMLPixelTexture : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLPixelTexture);

public:
  SoSFImage image;
  SoSFBool repeatS;
  SoSFBool repeatT;

  static void initClass();
  SoVRMLPixelTexture();

protected:
  ~SoVRMLPixelTexture() override;
  void updateProxy() override;
};

#endif
