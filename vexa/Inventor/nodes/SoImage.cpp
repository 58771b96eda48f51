/*
 * Draws a block of pixels at the projected origin and measures the same block for boxes and picks.
 * GLRender, rayPick and computeBBox all start from getPixelRectangle, so a change to size or
 * alignment there reaches all three alike. SoScreenAnchor then turns the rectangle into a raster
 * position, a ray hit or a box in object space. An empty rectangle ends rendering early, and that
 * is where the warning about an image file is posted.
 */
#include <Inventor/nodes/SoImage.h>

#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoScreenAnchor.h>

#include <GL/gl.h>

SO_NODE_SOURCE(SoImage)

namespace {

// The part of a side before the origin: nothing, half of it or all
// (LEFT/BOTTOM 0, CENTER/HALF 1, RIGHT/TOP 2).
float
before(const int alignment, const float side)
{
  switch (alignment) {
  case 1: return 0.5f * side;
  case 2: return side;
  default: return 0.0f;
  }
}

// Takes the number of bytes per pixel. The formats for 2 and 4 carry alpha, which is why the
// drawing code tests for these two counts.
GLenum
pixelFormat(const int components)
{
  switch (components) {
  case 1: return GL_LUMINANCE;
  case 2: return GL_LUMINANCE_ALPHA;
  case 3: return GL_RGB;
  default: return GL_RGBA;
  }
}

} // namespace

void
SoImage::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoImage, SoShape, "Shape");
}

SoImage::SoImage()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoImage);
  SO_NODE_ADD_FIELD(image, (SbVec2s(0, 0), 0, nullptr));
  SO_NODE_ADD_FIELD(filename, (""));
  SO_NODE_ADD_FIELD(width, (-1));
  SO_NODE_ADD_FIELD(height, (-1));
  SO_NODE_ADD_FIELD(horAlignment, (LEFT));
  SO_NODE_ADD_FIELD(vertAlignment, (BOTTOM));

  SO_NODE_DEFINE_ENUM_VALUE(HorAlignment, LEFT);
  SO_NODE_DEFINE_ENUM_VALUE(HorAlignment, CENTER);
  SO_NODE_DEFINE_ENUM_VALUE(HorAlignment, RIGHT);
  SO_NODE_SET_SF_ENUM_TYPE(horAlignment, HorAlignment);

  SO_NODE_DEFINE_ENUM_VALUE(VertAlignment, BOTTOM);
  SO_NODE_DEFINE_ENUM_VALUE(VertAlignment, HALF);
  SO_NODE_DEFINE_ENUM_VALUE(VertAlignment, TOP);
  SO_NODE_SET_SF_ENUM_TYPE(vertAlignment, VertAlignment);
}

SoImage::~SoImage() = default;

SbBox2f
SoImage::getPixelRectangle() const
{
  SbVec2s size;
  int nc = 0;
  if (!image.getValue(size, nc) || size[0] <= 0 || size[1] <= 0) return SbBox2f();
  // Each side falls back to the image's own size separately, so setting only the width stretches
  // the picture in one direction.
  const float w = width.getValue() > 0 ? static_cast<float>(width.getValue()) : size[0];
  const float h = height.getValue() > 0 ? static_cast<float>(height.getValue()) : size[1];
  // Alignment shifts the lower left corner back from the origin. A 64 by 32 image with CENTER and
  // TOP runs from (-32, -32) to (32, 0).
  const SbVec2f lowerLeft(-before(horAlignment.getValue(), w), -before(vertAlignment.getValue(), h));
  return SbBox2f(lowerLeft, lowerLeft + SbVec2f(w, h));
}

void
SoImage::warnAboutFile()
{
  const SbString & name = filename.getValue();
  // Remembering the last name keeps a scene that is drawn again and again from repeating the
  // warning; a changed filename is reported anew.
  if (name.getLength() == 0 || name == warnedFilename) return;
  warnedFilename = name;
  SoDebugError::postWarning("SoImage::GLRender", "image file \"%s\" is not read: image files are not decoded",
                            name.getString());
}

void
SoImage::GLRender(SoGLRenderAction * action)
{
  const SbBox2f rectangle = getPixelRectangle();
  if (rectangle.isEmpty()) {
    warnAboutFile();
    return;
  }
  SbVec2s size;
  int nc = 0;
  image.getValue(size, nc);
  if (!shouldGLRender(action, nc == 2 || nc == 4)) return;
  const SoScreenAnchor anchor(action->getState());
  if (!anchor.isVisible()) return;
  // These groups cover the enables, the blend function and the pixel zoom, which are changed here
  // and in drawPixels. The pop below restores them for the shapes that follow.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
  // GL applies texturing to the fragments of glDrawPixels too, so a texture left on would change
  // the picture's colours.
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  // glDrawPixels starts at the current raster position, so the position must be set before
  // drawPixels runs.
  anchor.setRasterPosition(rectangle.getMin());
  drawPixels(rectangle);
  glPopAttrib();
}

void
SoImage::drawPixels(const SbBox2f & rectangle) const
{
  SbVec2s size;
  int nc = 0;
  const unsigned char * pixels = image.getValue(size, nc);
  if (nc == 2 || nc == 4) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  const SbVec2f shown = rectangle.getSize();
  // Ratio of shown to stored size: a 64 by 32 image shown 128 wide and 32 high gets zooms of 2 and
  // 1. The divisors can't be 0, because GLRender has already returned for an image without pixels.
  glPixelZoom(shown[0] / size[0], shown[1] / size[1]);
  SoScreenAnchor::beginPixelTransfer();
  glDrawPixels(size[0], size[1], pixelFormat(nc), GL_UNSIGNED_BYTE, pixels);
  SoScreenAnchor::endPixelTransfer();
}

void
SoImage::rayPick(SoRayPickAction * action)
{
  if (!shouldRayPick(action)) return;
  computeObjectSpaceRay(action);
  const SoScreenAnchor anchor(action->getState());
  SbVec3f point;
  if (!anchor.intersect(action, getPixelRectangle(), point)) return;
  SoPickedPoint * pp = action->addIntersection(point);
  // addIntersection can return NULL, so the normal is set only on a point that was really added.
  if (pp) pp->setObjectNormal(SbVec3f(0.0f, 0.0f, 1.0f));
}

void
SoImage::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  if (shouldPrimitiveCount(action)) action->incNumImage();
}

void
SoImage::generatePrimitives(SoAction *)
{
}

void
SoImage::computeBBox(SoAction * action, SbBox3f & box, SbVec3f & center)
{
  const SoScreenAnchor anchor(action->getState());
  box = anchor.toObjectBox(getPixelRectangle());
  // An empty box has no middle, so center then keeps the value the caller gave it.
  if (!box.isEmpty()) center = box.getCenter();
}
