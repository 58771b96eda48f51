#ifndef LORVEX_LXTEXTUREFONT_H
#define LORVEX_LXTEXTUREFONT_H

#include <Inventor/SbHash.h>
#include <Inventor/SbImage.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <lorvex/LorvexBasic.h>

#include <cstddef>
#include <cstdint>

class SbString;
class SbVec3f;
class SoGLImage;

// The texture font; so far it holds only its font image.
class LORVEX_DLL_API LxTextureFont {
public:
  // A texture font: the glyphs of all 256 character codes in one image of
  // 16 x 16 cells (the atlas, which this image is), with per-character
  // metrics, kerning pairs and the GL texture made from the atlas. Cells and
  // glyph images hold the top row of a glyph first. All sizes are pixels.
  class FontImage : public SbImage {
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
};

#endif
