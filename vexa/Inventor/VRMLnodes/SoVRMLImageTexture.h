#ifndef VEXA_SOVRMLIMAGETEXTURE_H
#define VEXA_SOVRMLIMAGETEXTURE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>

// A VRML97 ImageTexture: the image file its first url names, as an SoTexture2
// with that file name takes it (images are not decoded: the shape draws
// untextured with one warning).
class VEXA_DLL_API SoVRMLImageTexture : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLImageTexture);

public:
  SoMFString url;
  SoSFBool repeatS;
  SoSFBool repeatT;

  static void initClass();
  SoVRMLImageTexture();

protected:
  ~SoVRMLImageTexture() override;
  void updateProxy() override;
};

#endif
