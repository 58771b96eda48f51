#ifndef LORVEX_SCREENTEXT_H
#define LORVEX_SCREENTEXT_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbVec3f.h>
#include <lorvex/nodes/LxTextureFont.h>

#include <GL/gl.h>

class SbPlane;
class SbString;
class SbViewVolume;
class SoMaterialBundle;
class SoNode;
class SoState;

// What every screen-space text of the library shares: anchors projected to
// viewport pixels, the pixel coordinates the text is drawn in, the GL
// state that drawing changes and gives back, and the texture-font state
// of textured text. Internal to the library.
namespace screenText {

// Anchors this far from the viewport's origin, in pixels, are not drawn:
// GL's raster and vertex paths lose precision well before the float range.
const float PIXEL_LIMIT = 3000.0f;

// The matrix from the space of model to viewport units: x and y 0..1 over
// the viewport, z the normalized device depth.
SbMatrix viewportUnits(SoState * state, const SbMatrix & model);

// The anchor's pixel position under a matrix from viewportUnits, with the
// device depth in z; FALSE when it lies beyond PIXEL_LIMIT.
bool pixelPosition(const SbMatrix & units, const SbVec2s & size, const SbVec3f & anchor, SbVec3f & pixel);

// The distance of a world point in front of the eye; the second form takes
// the volume's plane through the eye (getPlane(0)), for many points.
float depthInFront(const SbViewVolume & volume, const SbVec3f & world);
float depthInFront(const SbPlane & eyePlane, const SbVec3f & world);

// The distance of point from the line through a and b (from a when they
// coincide): where a pick lies inside a text rectangle.
float distanceToLine(const SbVec3f & point, const SbVec3f & a, const SbVec3f & b);

// Character i of s as an unsigned code, and 0 past its end, so that the
// last character pairs with code 0.
unsigned char codeAt(const SbString & s, int i);

// While it lives, GL draws in the viewport's pixels: both matrices pushed,
// identity model-view and glOrtho(0, W, 0, H, -1, 1). Depth -z of a vertex
// or raster position is the normalized device depth z.
class PixelCoordinates {
public:
  explicit PixelCoordinates(const SbVec2s & size);
  ~PixelCoordinates();
  PixelCoordinates(const PixelCoordinates &) = delete;
  PixelCoordinates & operator=(const PixelCoordinates &) = delete;
};

// While it lives, the depth test passes at equal depth and pixel rows are
// unpacked with the given alignment; both are given back as they were, so
// that GL keeps agreeing with what the elements last sent.
class DepthAndUnpack {
public:
  explicit DepthAndUnpack(int alignment);
  ~DepthAndUnpack();
  DepthAndUnpack(const DepthAndUnpack &) = delete;
  DepthAndUnpack & operator=(const DepthAndUnpack &) = delete;

private:
  GLint depthFunction;
  GLint unpackAlignment;
};

// A one-bit bitmap of glBitmap layout drawn with its lower-left corner at
// pixel (x, y) in pixel coordinates, at normalized device depth z, in the
// current colour. A corner left of or below the viewport still draws the
// visible part: the raster position is set inside and moved out.
void drawBitmap(float x, float y, float z, int width, int height, const unsigned char * bits);
// The same bitmap in black at the eight one-pixel offsets around the
// corner, then at the corner in material 0 of the bundle.
void drawOutlinedBitmap(float x, float y, float z, int width, int height, const unsigned char * bits,
                        SoMaterialBundle & materials);

// Binds the font's atlas to texture unit 0, modulating the colour.
void bindFont(SoState * state, SoNode * node, const LxTextureFont::FontImage * font);
// The atlas bound, sampled nearest, and texturing on for unit 0.
void setFontTexture(SoState * state, SoNode * node, const LxTextureFont::FontImage * font);
// Unlit quads without generated texture coordinates. The font draws its
// quads clockwise on screen, so culling goes off with the vertex ordering:
// solid shape hints before the text must not cull it.
void setQuadState(SoState * state, SoNode * node);

} // namespace screenText

#endif
