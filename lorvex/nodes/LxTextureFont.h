#ifndef LORVEX_LXTEXTUREFONT_H
#define LORVEX_LXTEXTUREFONT_H

#include <Inventor/SbHash.h>
#include <Inventor/SbImage.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/elements/SoReplacedElement.h>
#include <Inventor/nodes/SoSubNode.h>
#include <lorvex/LorvexBasic.h>

#include <cstddef>
#include <cstdint>

class SbString;
class SbVec3f;
class SoGLImage;

// Makes its font image, or the library's built-in default font while it
// has none, the current texture font for the nodes after it, in GL
// rendering, picking and bounding boxes. The font image is not part of the
// file format: a node read from a file draws with the default font until
// the application sets one.
class LORVEX_DLL_API LxTextureFont : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(LxTextureFont);

public:
  class FontImage;

  // Needs LxTextureFontElement registered; enables it in GL rendering,
  // picking and bounding boxes and builds the default font, once per
  // registration. destroyClass, which Vexa's shutdown runs, deletes it.
  static void initClass();
  static void destroyClass();
  LxTextureFont();

  // Takes ownership of font; NULL, or the default font, returns the node to
  // the default font. The image the node already owns stays as it is. An
  // image is owned by one node at a time: the application must not hand
  // the same image to a second node, which would delete it again.
  virtual void setFont(FontImage * font);
  // The node's own font image, or the default font.
  virtual FontImage * getFont() const;

  // The default font: 8 x 12 cells of the outline bitmap font, advance 7.
  static FontImage * getDefaultFont();

  void doAction(SoAction * action) override;
  void GLRender(SoGLRenderAction * action) override;
  void getBoundingBox(SoGetBoundingBoxAction * action) override;
  void pick(SoPickAction * action) override;

protected:
  ~LxTextureFont() override;

private:
  static FontImage * makeDefaultFont();

  FontImage * font;
  static FontImage * defaultFont;
};

// A texture font: the glyphs of all 256 character codes in one image of
// 16 x 16 cells (the atlas, which this image is), with per-character
// metrics, kerning pairs and the GL texture made from the atlas. Cells and
// glyph images hold the top row of a glyph first. All sizes are pixels.
class LORVEX_DLL_API LxTextureFont::FontImage : public SbImage {
public:
  // Glyph sides are clamped to 1..256 and the component count to 1..4,
  // with a warning. The atlas is the smallest power of two that holds
  // 16 x 16 cells in each direction, all zero.
  FontImage(const SbVec2s & glyphsize, int leading, int ascent, int descent, int numcomponents);
  ~FontImage() override;

  // The GL image keeps a pointer into the atlas, so a copy could not own it.
  FontImage(const FontImage &) = delete;
  FontImage & operator=(const FontImage &) = delete;

  // Drops the GL image, stores the metrics (a negative width stores the
  // cell width; values beyond 16 bits are clamped, with a warning) and
  // puts the glyph into the character's cell, top-left corner first. A
  // glyph smaller than the cell fills only its own rows and columns, and
  // one of another component count is not copied, each with a warning;
  // the rest of the cell is zero.
  void addGlyph(unsigned char c, const SbImage & glyph, int advance, int width, int xoffset);
  // A pair's advance replaces the first character's advance before the second.
  void setKerning(unsigned char first, unsigned char second, int advance);
  int getKerning(unsigned char first, unsigned char second) const;

  int getGlyphWidth(unsigned char c) const;
  int getXOffset(unsigned char c) const;
  int getLeading() const { return leading; }
  int getAscent() const { return ascent; }
  int getDescent() const { return descent; }
  int height() const { return ascent + descent + 1; }
  // The pen advance over the whole string: every character's advance to
  // its successor, the last one's to code 0.
  int stringWidth(const SbString & s) const;

  SbVec2s getGlyphPositionPixels(unsigned char c) const;
  const SbVec2s & getGlyphSizePixels() const { return glyphsize; }
  // Texture coordinates of the cell's first pixel, and the extent of the
  // character's drawn width and the cell height.
  SbVec2f getGlyphPosition(unsigned char c) const;
  SbVec2f getGlyphSize(unsigned char c) const;
  // A copy of the character's cell.
  SbImage getGlyphImage(unsigned char c) const;

  // The texture of the atlas, made at the first call after construction
  // or after the last addGlyph; the font image keeps it.
  SoGLImage * getGLImage() const;

  // One textured quad per character, the first cell's bottom-left corner
  // at (pos[0], pos[1]) shifted by its x offset, at depth -pos[2]. With
  // beginend FALSE the caller has begun GL_QUADS and ends them.
  void renderString(const SbString & s, const SbVec3f & pos, bool beginend = true) const;

private:
  // The atlas changes only through addGlyph, which keeps the GL image's
  // pointer to it valid.
  using SbImage::setValue;

  void copyGlyph(unsigned char c, const SbImage & glyph);
  void clearCell(unsigned char * atlas, unsigned char c) const;
  // Byte index in the atlas of a cell row's first pixel, and a cell row's length.
  size_t cellRowStart(unsigned char c, int row) const;
  size_t cellRowBytes() const;
  // The atlas pixels; NULL, with a warning, when the atlas no longer has
  // the size and components the cells were laid out for.
  unsigned char * atlasPixels(const char * source) const;

  SbVec2s glyphsize;
  int numcomponents;
  int leading;
  int ascent;
  int descent;
  mutable SoGLImage * glimage;
  int16_t advance[256];
  int16_t width[256];
  int16_t xoffset[256];
  SbHash<int, uint16_t> kerning;
  SbVec2s atlassize;
};

// The current texture font of a traversal: the default font at its start,
// then the font of the last LxTextureFont node met. It does not own the
// font image.
class LORVEX_DLL_API LxTextureFontElement : public SoReplacedElement {
  typedef SoReplacedElement inherited;
  SO_ELEMENT_HEADER(LxTextureFontElement);

public:
  static void initClass();

  // A NULL font stores the default font.
  static void set(SoState * state, SoNode * node, LxTextureFont::FontImage * font);
  // Never NULL once LxTextureFont is registered, in the actions that enable
  // the element; the default font in the others.
  static const LxTextureFont::FontImage * get(SoState * state);

  void init(SoState * state) override;
  void push(SoState * state) override;

private:
  const LxTextureFont::FontImage * font = nullptr;
};

#endif
