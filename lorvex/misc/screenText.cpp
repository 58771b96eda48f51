/*
 * Takes a text anchor from model space to a viewport pixel and draws there, either as GL bitmaps
 * or through a font texture. A caller builds one matrix with viewportUnits and runs each anchor
 * through pixelPosition, whose x, y and z then suit drawBitmap inside a PixelCoordinates scope.
 * The two scope classes change GL directly and undo it in their destructors. The font and quad
 * setters write to the traversal state instead, so their effect lasts until that state is popped.
 */
#include <lorvex/misc/screenText.h>

#include <Inventor/SbColor.h>
#include <Inventor/SbLine.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbString.h>
#include <Inventor/SbViewVolume.h>
#include <Inventor/elements/SoGLMultiTextureCoordinateElement.h>
#include <Inventor/elements/SoGLMultiTextureImageElement.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/elements/SoLightModelElement.h>
#include <Inventor/elements/SoMultiTextureEnabledElement.h>
#include <Inventor/elements/SoProjectionMatrixElement.h>
#include <Inventor/elements/SoTextureQualityElement.h>
#include <Inventor/elements/SoViewingMatrixElement.h>
#include <Inventor/misc/SoMaterialBundle.h>

#include <algorithm>
#include <cmath>

namespace {

// Low enough that the atlas is sampled nearest, so glyph pixels stay sharp.
const float textureQuality = 0.3f;

// Maps normalized device x and y from -1..1 to 0..1, keeping z.
SbMatrix
deviceToUnit()
{
  // Points are row vectors, so the last row is the translation: x becomes 0.5 x + 0.5, which takes
  // -1 to 0, 0 to 0.5 and 1 to 1.
  return SbMatrix(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.0f, 1.0f);
}

} // namespace

namespace screenText {

SbMatrix
viewportUnits(SoState * state, const SbMatrix & model)
{
  // Each multRight appends a step that acts after those before it, so the order must stay model,
  // viewing, projection, unit range.
  SbMatrix units = model;
  units.multRight(SoViewingMatrixElement::get(state));
  units.multRight(SoProjectionMatrixElement::get(state));
  units.multRight(deviceToUnit());
  return units;
}

bool
pixelPosition(const SbMatrix & units, const SbVec2s & size, const SbVec3f & anchor, SbVec3f & pixel)
{
  SbVec3f q;
  // multVecMatrix also divides by w, so q is already in perspective. With q at (0.5, 0.25) and a
  // viewport of 800 x 600 the pixel is (400, 150).
  units.multVecMatrix(anchor, q);
  pixel.setValue(q[0] * float(size[0]), q[1] * float(size[1]), q[2]);
  // A NaN coordinate fails both comparisons and so counts as out of range too.
  return std::fabs(pixel[0]) < PIXEL_LIMIT && std::fabs(pixel[1]) < PIXEL_LIMIT;
}

float
depthInFront(const SbViewVolume & volume, const SbVec3f & world)
{
  return depthInFront(volume.getPlane(0.0f), world);
}

float
depthInFront(const SbPlane & eyePlane, const SbVec3f & world)
{
  return -eyePlane.getDistance(world);
}

float
distanceToLine(const SbVec3f & point, const SbVec3f & a, const SbVec3f & b)
{
  // Equal points give a line no direction, so the distance to the point itself stands in.
  if (a == b) return (point - a).length();
  return (point - SbLine(a, b).getClosestPoint(point)).length();
}

unsigned char
codeAt(const SbString & s, int i)
{
  // The cast keeps codes above 127 positive where char is signed. Only the upper end is tested, so
  // i must not be negative.
  return i < s.getLength() ? static_cast<unsigned char>(s[i]) : 0;
}

PixelCoordinates::PixelCoordinates(const SbVec2s & size)
{
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, size[0], 0.0, size[1], -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

PixelCoordinates::~PixelCoordinates()
{
  // The projection is popped first so that GL_MODELVIEW is the matrix mode left behind, as it is
  // after the constructor.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

DepthAndUnpack::DepthAndUnpack(int alignment) : depthFunction(GL_LEQUAL), unpackAlignment(4)
{
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
  glDepthFunc(GL_LEQUAL);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

DepthAndUnpack::~DepthAndUnpack()
{
  glDepthFunc(GLenum(depthFunction));
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
}

void
drawBitmap(float x, float y, float z, int width, int height, const unsigned char * bits)
{
  // GL drops a bitmap whose raster position is clipped, so the position is clamped to the
  // viewport's edge first. For x = -3 it is set at 0, and the empty bitmap below then moves it by
  // -3, which GL allows without making it invalid.
  glRasterPos3f(std::max(x, 0.0f), std::max(y, 0.0f), -z);
  if (x < 0.0f || y < 0.0f) glBitmap(0, 0, 0.0f, 0.0f, std::min(x, 0.0f), std::min(y, 0.0f), nullptr);
  if (bits) glBitmap(width, height, 0.0f, 0.0f, 0.0f, 0.0f, bits);
}

void
drawOutlinedBitmap(float x, float y, float z, int width, int height, const unsigned char * bits,
                   SoMaterialBundle & materials)
{
  static const float around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  glColor3f(0.0f, 0.0f, 0.0f);
  for (const float * offset : around) drawBitmap(x + offset[0], y + offset[1], z, width, height, bits);
  // The black was set behind the material elements' back, so the send is forced; a plain send
  // could take the colour for current and skip it.
  materials.forceSend(0);
  drawBitmap(x, y, z, width, height, bits);
}

void
bindFont(SoState * state, SoNode * node, const LxTextureFont::FontImage * font)
{
  SoGLMultiTextureImageElement::set(state, node, 0, font->getGLImage(), SoGLMultiTextureImageElement::MODULATE,
                                    SbColor(1.0f, 1.0f, 1.0f));
}

void
setFontTexture(SoState * state, SoNode * node, const LxTextureFont::FontImage * font)
{
  SoTextureQualityElement::set(state, node, textureQuality);
  bindFont(state, node, font);
  SoMultiTextureEnabledElement::set(state, node, 0, TRUE);
}

void
setQuadState(SoState * state, SoNode * node)
{
  SoLazyElement::setVertexOrdering(state, SoLazyElement::CCW);
  SoLazyElement::setBackfaceCulling(state, FALSE);
  SoGLMultiTextureCoordinateElement::setTexGen(state, node, 0, nullptr, nullptr);
  SoLightModelElement::set(state, SoLightModelElement::BASE_COLOR);
}

} // namespace screenText
