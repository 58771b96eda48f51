#ifndef VEXA_SOTEXTURE2_H
#define VEXA_SOTEXTURE2_H

#include <Inventor/fields/SoSFColor.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFImage.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/nodes/SoSubNode.h>

class SoTexture2P;

// Textures the shapes that follow with its image, on texture unit 0. Image
// files are not decoded: a filename is kept and written, and a node with a
// filename but no pixels draws untextured, warning once at its first GL
// render. An empty image switches texturing off. Pixel changes show at the
// next render even when made with notification off.
class VEXA_DLL_API SoTexture2 : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(SoTexture2);

public:
  enum Wrap { REPEAT = 0, CLAMP = 1 };
  // The GL texture environment modes.
  enum Model { MODULATE = 0x2100, DECAL = 0x2101, BLEND = 0x0BE2, REPLACE = 0x1E01 };

  SoSFString filename;
  SoSFImage image;
  SoSFEnum wrapS;
  SoSFEnum wrapT;
  SoSFEnum model;
  SoSFColor blendColor;

  static void initClass();
  SoTexture2();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void callback(SoCallbackAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~SoTexture2() override;

private:
  SoTexture2P * pimpl;
};

#endif
