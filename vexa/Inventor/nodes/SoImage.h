#ifndef VEXA_SOIMAGE_H
#define VEXA_SOIMAGE_H

#include <Inventor/SbBox2f.h>
#include <Inventor/SbString.h>
#include <Inventor/fields/SoSFEnum.h>
#include <Inventor/fields/SoSFImage.h>
#include <Inventor/fields/SoSFInt32.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/nodes/SoShape.h>

// A picture drawn pixel for pixel on the screen, placed by its alignment
// around the projected origin and blended by its alpha. width and height
// above 0 zoom it to that many pixels. Image files are not decoded: a
// filename without image pixels draws nothing. Boxes and picks measure the
// picture's screen rectangle, lying in the plane of the origin that faces
// the viewer.
class VEXA_DLL_API SoImage : public SoShape {
  typedef SoShape inherited;
  SO_NODE_HEADER(SoImage);

public:
  enum HorAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
  enum VertAlignment { BOTTOM = 0, HALF = 1, TOP = 2 };

  SoSFImage image;
  SoSFString filename;
  SoSFInt32 width;
  SoSFInt32 height;
  SoSFEnum horAlignment;
  SoSFEnum vertAlignment;

  static void initClass();
  SoImage();

  void GLRender(SoGLRenderAction * action) override;
  void rayPick(SoRayPickAction * action) override;
  // One image.
  void getPrimitiveCount(SoGetPrimitiveCountAction * action) override;

protected:
  ~SoImage() override;

  // An image has no primitives.
  void generatePrimitives(SoAction * action) override;
  void computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center) override;

private:
  // The picture's rectangle in pixels around the projected origin; empty
  // without pixels.
  SbBox2f getPixelRectangle() const;
  void drawPixels(const SbBox2f & rectangle) const;
  void warnAboutFile();

  SbString warnedFilename;  // the file the missing-pixels warning named
};

#endif
