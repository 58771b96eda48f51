#include <lorvex/nodes/LxTextureFont.h>

#include <Inventor/SbString.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/misc/SoGLImage.h>
#include <lorvex/misc/bitmapFont8x12.h>
#include <lorvex/misc/screenText.h>
#include <vx/atexit.h>
#include <vx/bytes.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

using screenText::codeAt;

// A cell of 256 pixels keeps the atlas at 4096 x 4096 at most.
const int maxGlyphSide = 256;

const int kerningBuckets = 251;

// Both bounds are inclusive. A glyph width of 300 against 1..256 warns under the name in source
// and becomes 256.
int
clampedInt(const char * source, const char * what, int value, int low, int high)
{
  if (value >= low && value <= high) return value;
  const int clamped = std::min(std::max(value, low), high);
  SoDebugError::postWarning(source, "%s %d is outside %d..%d; using %d", what, value, low, high, clamped);
  return clamped;
}

// Clamps before narrowing, because a plain cast would wrap: 40000 gives 32767 here and not -25536.
int16_t
shortMetric(const char * source, const char * what, int value)
{
  return static_cast<int16_t>(clampedInt(source, what, value, SHRT_MIN, SHRT_MAX));
}

// Runs in the constructor's initializer list, before the atlas size is computed from the result.
// The upper limit keeps 16 * 256 = 4096 within a short, and the lower one keeps the atlas from
// having an empty side.
SbVec2s
validGlyphSize(const SbVec2s & glyphsize)
{
  const char * source = "LxTextureFont::FontImage::FontImage";
  return SbVec2s(short(clampedInt(source, "glyph width", glyphsize[0], 1, maxGlyphSide)),
                 short(clampedInt(source, "glyph height", glyphsize[1], 1, maxGlyphSide)));
}

// Puts the first code in the high byte, so the order of a pair matters and no two pairs share a
// key. Codes 65 and 86 give 65 * 256 + 86 = 16726.
uint16_t
pairKey(unsigned char first, unsigned char second)
{
  return static_cast<uint16_t>(first * 256 + second);
}

} // namespace

SO_NODE_SOURCE(LxTextureFont)

LxTextureFont::FontImage * LxTextureFont::defaultFont = nullptr;

void
LxTextureFont::initClass()
{
  SO_NODE_INIT_CLASS(LxTextureFont, SoNode, "Node");
  SO_ENABLE(SoGLRenderAction, LxTextureFontElement);
  SO_ENABLE(SoPickAction, LxTextureFontElement);
  SO_ENABLE(SoGetBoundingBoxAction, LxTextureFontElement);
  defaultFont = makeDefaultFont();
  vx_vexa_atexit(&LxTextureFont::destroyClass);
}

void
LxTextureFont::destroyClass()
{
  delete defaultFont;
  // From here on getDefaultFont() returns NULL, and so does getFont() of a node without its own
  // image.
  defaultFont = nullptr;
}

LxTextureFont::FontImage *
LxTextureFont::makeDefaultFont()
{
  const int advance = 7;
  // Ascent 8 and descent 3 give height() = 8 + 3 + 1 = 12, the cell height. The last argument must
  // equal the component count of the glyph images made below, or addGlyph would refuse them.
  FontImage * made = new FontImage(SbVec2s(bitmapFont8x12::WIDTH, bitmapFont8x12::HEIGHT), 0, 8, 3, 2);
  // One image serves all the characters, since addGlyph copies its pixels into the atlas.
  SbImage glyph;
  for (int c = 0; c < 256; ++c) {
    bitmapFont8x12::makeGlyphImage(bitmapFont8x12::OUTLINE, static_cast<unsigned char>(c), glyph);
    made->addGlyph(static_cast<unsigned char>(c), glyph, advance, bitmapFont8x12::WIDTH, 0);
  }
  return made;
}

LxTextureFont::FontImage *
LxTextureFont::getDefaultFont()
{
  return defaultFont;
}

LxTextureFont::LxTextureFont() : font(nullptr)
{
  SO_NODE_CONSTRUCTOR(LxTextureFont);
}

LxTextureFont::~LxTextureFont()
{
  // This can't hit the default font, because setFont stores NULL in its place.
  delete font;
}

// The default font belongs to the class, and the node's own image must
// survive being handed back to it, so neither is ever deleted here.
void
LxTextureFont::setFont(FontImage * newfont)
{
  // Notifies even when the same image is handed back, so an application that has added glyphs to
  // it can use this call to trigger a redraw.
  touch();
  // Done before the comparison and the delete, so the member holds nothing but images this node
  // owns.
  if (newfont == defaultFont) newfont = nullptr;
  if (newfont == font) return;
  delete font;
  font = newfont;
}

LxTextureFont::FontImage *
LxTextureFont::getFont() const
{
  return font ? font : defaultFont;
}

void
LxTextureFont::doAction(SoAction * action)
{
  LxTextureFontElement::set(action->getState(), this, getFont());
}

void
LxTextureFont::GLRender(SoGLRenderAction * action)
{
  doAction(action);
}

void
LxTextureFont::getBoundingBox(SoGetBoundingBoxAction * action)
{
  doAction(action);
}

void
LxTextureFont::pick(SoPickAction * action)
{
  doAction(action);
}

SO_ELEMENT_SOURCE(LxTextureFontElement)

void
LxTextureFontElement::initClass()
{
  SO_ELEMENT_INIT_CLASS(LxTextureFontElement, SoReplacedElement);
}

void
LxTextureFontElement::set(SoState * state, SoNode * node, LxTextureFont::FontImage * font)
{
  LxTextureFontElement * element = static_cast<LxTextureFontElement *>(getElement(state, classStackIndex, node));
  // The element keeps the bare pointer, so the image must outlive its use in the traversal.
  if (element) element->font = font ? font : LxTextureFont::getDefaultFont();
}

const LxTextureFont::FontImage *
LxTextureFontElement::get(SoState * state)
{
  const LxTextureFontElement * element =
      static_cast<const LxTextureFontElement *>(getConstElement(state, classStackIndex));
  return element ? element->font : LxTextureFont::getDefaultFont();
}

void
LxTextureFontElement::init(SoState * state)
{
  inherited::init(state);
  font = LxTextureFont::getDefaultFont();
}

// Carries the enclosing font into the new stack level. Without the copy, a state push with no font
// node after it would lose the current font.
void
LxTextureFontElement::push(SoState * state)
{
  inherited::push(state);
  font = static_cast<const LxTextureFontElement *>(getNextInStack())->font;
}

// The metric tables start at zero, so a character never given to addGlyph has a quad of no width
// and, unless a kerning pair says otherwise, doesn't move the pen.
LxTextureFont::FontImage::FontImage(const SbVec2s & size, int leadingpixels, int ascentpixels,
                                    int descentpixels, int components)
    : glyphsize(validGlyphSize(size)),
      numcomponents(clampedInt("LxTextureFont::FontImage::FontImage", "component count", components, 1, 4)),
      leading(leadingpixels), ascent(ascentpixels), descent(descentpixels), glimage(nullptr), advance{},
      width{}, xoffset{}, kerning(kerningBuckets)
{
  // Cells of 8 x 12 need 128 x 192 pixels, which makes an atlas of 128 x 256.
  atlassize.setValue(short(vexa_geq_power_of_two(unsigned(16 * glyphsize[0]))),
                     short(vexa_geq_power_of_two(unsigned(16 * glyphsize[1]))));
  SbImage::setValue(atlassize, numcomponents, nullptr);
}

LxTextureFont::FontImage::~FontImage()
{
  // Released before the SbImage base frees the pixels that the GL image points to.
  if (glimage) glimage->unref();
}

void
LxTextureFont::FontImage::addGlyph(unsigned char c, const SbImage & glyph, int advancepixels,
                                   int widthpixels, int xoffsetpixels)
{
  // The texture shows the old atlas, so it has to go before the cell changes; the next getGLImage
  // call makes a new one.
  if (glimage) {
    glimage->unref();
    glimage = nullptr;
  }
  const char * source = "LxTextureFont::FontImage::addGlyph";
  advance[c] = shortMetric(source, "advance", advancepixels);
  width[c] = widthpixels < 0 ? glyphsize[0] : shortMetric(source, "width", widthpixels);
  xoffset[c] = shortMetric(source, "x offset", xoffsetpixels);
  // The metrics are stored by now, so a character whose glyph is refused still takes up its
  // advance, with an empty cell.
  copyGlyph(c, glyph);
}

void
LxTextureFont::FontImage::copyGlyph(unsigned char c, const SbImage & glyph)
{
  const char * source = "LxTextureFont::FontImage::addGlyph";
  unsigned char * atlas = atlasPixels(source);
  if (!atlas) return;
  // Cleared before the checks below, so no remains of an earlier glyph survive when the new one is
  // refused or is smaller.
  clearCell(atlas, c);
  SbVec2s size;
  int components;
  const unsigned char * pixels = glyph.getValue(size, components);
  if (!pixels) {
    SoDebugError::postWarning(source, "the glyph of character %d has no pixels; the cell stays clear", int(c));
    return;
  }
  if (components != numcomponents) {
    SoDebugError::postWarning(source, "the glyph of character %d has %d components, the font %d; not copied",
                              int(c), components, numcomponents);
    return;
  }
  // A larger glyph is cropped at its right and bottom edges without a warning: of a 20 x 12 glyph,
  // an 8 x 12 cell takes the first 8 pixels of each row.
  const int columns = std::min<int>(size[0], glyphsize[0]);
  const int rows = std::min<int>(size[1], glyphsize[1]);
  if (columns < glyphsize[0] || rows < glyphsize[1])
    SoDebugError::postWarning(source,
                              "the glyph of character %d is %d x %d, smaller than the %d x %d cell; "
                              "the rest of the cell stays clear",
                              int(c), int(size[0]), int(size[1]), int(glyphsize[0]), int(glyphsize[1]));
  const size_t rowbytes = size_t(columns) * size_t(numcomponents);
  // Source and target have different strides: the glyph advances by its own full width, even when
  // cropped, and the atlas by its own.
  for (int row = 0; row < rows; ++row)
    std::memcpy(atlas + cellRowStart(c, row), pixels + size_t(row) * size_t(size[0]) * size_t(numcomponents),
                rowbytes);
}

// Goes row by row because the rows of one cell aren't contiguous; pixels of the neighbouring cells
// lie between them.
void
LxTextureFont::FontImage::clearCell(unsigned char * atlas, unsigned char c) const
{
  for (int row = 0; row < glyphsize[1]; ++row) std::memset(atlas + cellRowStart(c, row), 0, cellRowBytes());
}

// For code 65 in an 8 x 12 font with two components and an atlas 128 wide, the cell starts at (8,
// 48), so row 2 begins at byte (50 * 128 + 8) * 2 = 12816.
size_t
LxTextureFont::FontImage::cellRowStart(unsigned char c, int row) const
{
  const SbVec2s cell = getGlyphPositionPixels(c);
  return (size_t(cell[1] + row) * size_t(atlassize[0]) + size_t(cell[0])) * size_t(numcomponents);
}

size_t
LxTextureFont::FontImage::cellRowBytes() const
{
  return size_t(glyphsize[0]) * size_t(numcomponents);
}

// The cell offsets are computed from atlassize and numcomponents, so they would run outside a
// buffer of another shape. Callers must handle NULL.
unsigned char *
LxTextureFont::FontImage::atlasPixels(const char * source) const
{
  SbVec2s size;
  int components;
  unsigned char * pixels = getValue(size, components);
  if (pixels && size == atlassize && components == numcomponents) return pixels;
  SoDebugError::postWarning(source, "the atlas was replaced through SbImage; the font's cells are gone");
  return nullptr;
}

// A second call for the same pair replaces the first value. With second as 0 it sets the advance
// of first at the end of a string.
void
LxTextureFont::FontImage::setKerning(unsigned char first, unsigned char second, int advancepixels)
{
  kerning.put(pairKey(first, second),
              shortMetric("LxTextureFont::FontImage::setKerning", "advance", advancepixels));
}

int
LxTextureFont::FontImage::getKerning(unsigned char first, unsigned char second) const
{
  // The plain advance is the fallback: the lookup overwrites it only if the pair has an entry.
  int pair = advance[first];
  kerning.get(pairKey(first, second), pair);
  return pair;
}

int
LxTextureFont::FontImage::getGlyphWidth(unsigned char c) const
{
  return width[c];
}

int
LxTextureFont::FontImage::getXOffset(unsigned char c) const
{
  return xoffset[c];
}

// Sums advances, not drawn widths. Two characters of the default font give 14, although the second
// quad, 8 wide, ends at 15. An empty string gives 0.
int
LxTextureFont::FontImage::stringWidth(const SbString & s) const
{
  // Advances are 16-bit, so only a string of more than 65536 characters
  // could leave the int range.
  int64_t total = 0;
  for (int i = 0; i < s.getLength(); ++i) total += getKerning(codeAt(s, i), codeAt(s, i + 1));
  return int(std::min<int64_t>(std::max<int64_t>(total, INT_MIN), INT_MAX));
}

SbVec2s
LxTextureFont::FontImage::getGlyphPositionPixels(unsigned char c) const
{
  // The low four bits of the code choose the column and the high four the row. The largest offset,
  // 15 * 256 = 3840, fits a short.
  return SbVec2s(short((c % 16) * glyphsize[0]), short((c / 16) * glyphsize[1]));
}

SbVec2f
LxTextureFont::FontImage::getGlyphPosition(unsigned char c) const
{
  const SbVec2s cell = getGlyphPositionPixels(c);
  return SbVec2f(float(cell[0]) / float(atlassize[0]), float(cell[1]) / float(atlassize[1]));
}

// Uses the character's own width and not the cell's, so the texture extent matches the quad that
// renderString draws and isn't stretched.
SbVec2f
LxTextureFont::FontImage::getGlyphSize(unsigned char c) const
{
  return SbVec2f(float(width[c]) / float(atlassize[0]), float(glyphsize[1]) / float(atlassize[1]));
}

SbImage
LxTextureFont::FontImage::getGlyphImage(unsigned char c) const
{
  // Starts out zeroed, so a caller gets a blank cell when the atlas can't be read.
  SbImage glyph(nullptr, glyphsize, numcomponents);
  SbVec2s size;
  int components;
  unsigned char * to = glyph.getValue(size, components);
  const unsigned char * atlas = atlasPixels("LxTextureFont::FontImage::getGlyphImage");
  if (!atlas || !to) return glyph;
  for (int row = 0; row < glyphsize[1]; ++row)
    std::memcpy(to + size_t(row) * cellRowBytes(), atlas + cellRowStart(c, row), cellRowBytes());
  return glyph;
}

SoGLImage *
LxTextureFont::FontImage::getGLImage() const
{
  if (!glimage) {
    // CLAMP keeps sampling at the border of the atlas from wrapping round to the opposite side.
    glimage = new SoGLImage;
    glimage->setData(atlasPixels("LxTextureFont::FontImage::getGLImage"), atlassize, numcomponents,
                     SoGLImage::CLAMP, SoGLImage::CLAMP, 0.01f, 0, nullptr);
  }
  return glimage;
}

void
LxTextureFont::FontImage::renderString(const SbString & s, const SbVec3f & pos, bool beginend) const
{
  if (beginend) glBegin(GL_QUADS);
  const float y0 = pos[1];
  const float y1 = pos[1] + float(glyphsize[1]);
  // An orthographic projection with near -1 and far 1 negates z again, so pos[2] comes out as the
  // device depth.
  const float z = -pos[2];
  int64_t pen = 0;
  for (int i = 0; i < s.getLength(); ++i) {
    const unsigned char c = codeAt(s, i);
    // The x offset moves the quad but not the pen. With the default font and pos[0] = 10, the
    // quads start at 10, 17 and 24.
    const float x0 = pos[0] + float(pen + xoffset[c]);
    const float x1 = x0 + float(width[c]);
    const SbVec2f st0 = getGlyphPosition(c);
    const SbVec2f st1 = st0 + getGlyphSize(c);
    pen += getKerning(c, codeAt(s, i + 1));
    // The top of the quad, y1, takes the smaller t, because the atlas stores the top row of a
    // glyph first while y grows upwards.
    glTexCoord2f(st0[0], st0[1]);
    glVertex3f(x0, y1, z);
    glTexCoord2f(st1[0], st0[1]);
    glVertex3f(x1, y1, z);
    glTexCoord2f(st1[0], st1[1]);
    glVertex3f(x1, y0, z);
    glTexCoord2f(st0[0], st1[1]);
    glVertex3f(x0, y0, z);
  }
  if (beginend) glEnd();
}
