/*
 * Checks a font atlas first in memory and then through OpenGL. The memory tests build a small
 * font, add glyphs with a byte pattern that holds no zero, and read back sizes, metrics and single
 * atlas bytes, so a count of non-zero bytes tells how much was copied. The drawing tests render
 * into an offscreen context and compare the lit pixels with the set computed straight from the
 * built-in bitmaps. An error capture must be alive while the checked call runs, and is cleared
 * between calls whose warnings are to be told apart.
 */
#include <lorvex/misc/bitmapFont8x12.h>
#include <lorvex/nodes/LxTextureFont.h>

#include <Inventor/SbString.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/misc/SoGLImage.h>

#include "FontTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

typedef LxTextureFont::FontImage FontImage;

static_assert(!std::is_copy_constructible<FontImage>::value, "the GL image points into one atlas");
static_assert(!std::is_copy_assignable<FontImage>::value, "the GL image points into one atlas");

// Copies the whole atlas, padding beyond the cells included, so stray writes outside a cell show
// up too. An atlas without pixels gives an empty vector, which nonZeroBytes also counts as 0; a
// test that needs the atlas to exist must check getValue itself.
std::vector<unsigned char>
atlasBytes(const FontImage & font)
{
  SbVec2s size;
  int components;
  const unsigned char * pixels = font.getValue(size, components);
  if (!pixels) return {};
  return std::vector<unsigned char>(pixels, pixels + size_t(size[0]) * size_t(size[1]) * size_t(components));
}

// An image whose every byte tells its row, column and component apart.
SbImage
patternImage(int width, int height, int components)
{
  std::vector<unsigned char> bytes;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      for (int k = 0; k < components; ++k) bytes.push_back(static_cast<unsigned char>(1 + row * 16 + column * 2 + k));
  return SbImage(bytes.data(), SbVec2s(short(width), short(height)), components);
}

// The byte of the atlas at a pixel of a character's cell.
int
cellByte(const FontImage & font, unsigned char c, int row, int column, int component)
{
  // The cell position is in pixels, so it is added before multiplying by the component count. 'A'
  // is code 65, column 1 of row 4, so its 8 x 12 cell starts at (8, 48), and in a 128 wide atlas
  // of 2 components its first byte is (48 * 128 + 8) * 2 = 12304. The atlas must have pixels,
  // since the pointer is used unchecked.
  SbVec2s size;
  int components;
  const unsigned char * pixels = font.getValue(size, components);
  const SbVec2s cell = font.getGlyphPositionPixels(c);
  return pixels[((cell[1] + row) * size[0] + cell[0] + column) * components + component];
}

int
nonZeroBytes(const std::vector<unsigned char> & bytes)
{
  int count = 0;
  for (unsigned char b : bytes) count += b != 0;
  return count;
}

// Uses the same outline variant as builtInFont and builtInInk, so a glyph put under another code
// or offset can still be compared with the expected ink.
SbImage
builtInGlyph(unsigned char code)
{
  SbImage glyph;
  bitmapFont8x12::makeGlyphImage(bitmapFont8x12::OUTLINE, code, glyph);
  return glyph;
}

// The first set is taken by value and extended, so the caller's set stays as it was. Pixels inked
// by both sets count once, as overlapping glyphs do on screen.
PixelSet
united(PixelSet a, const PixelSet & b)
{
  a.insert(b.begin(), b.end());
  return a;
}

} // namespace

TEST(FontImage, AtlasHoldsSixteenBySixteenCellsInPowersOfTwoAndStartsClear)
{
  struct Case {
    SbVec2s glyph;
    int components;
    SbVec2s atlas;
  };
  // Each atlas side is 16 cells rounded up to a power of two: 16 * 8 = 128 stays, 16 * 12 = 192
  // becomes 256, 16 * 3 = 48 becomes 64 and 16 * 17 = 272 becomes 512. With 16 x 16 glyphs the
  // sides are exact and must not be doubled.
  const std::vector<Case> cases = {
      {SbVec2s(8, 12), 2, SbVec2s(128, 256)},
      {SbVec2s(10, 10), 1, SbVec2s(256, 256)},
      {SbVec2s(16, 16), 4, SbVec2s(256, 256)},
      {SbVec2s(3, 17), 3, SbVec2s(64, 512)},
  };
  for (const Case & c : cases) {
    // A fresh capture for each case, made before the font, so that messages from the constructor
    // are caught and belong to this case alone.
    DebugErrorCapture errors;
    FontImage font(c.glyph, 0, 8, 3, c.components);
    SbVec2s size;
    int components;
    ASSERT_NE(font.getValue(size, components), nullptr);
    EXPECT_EQ(size, c.atlas) << c.glyph[0] << " x " << c.glyph[1];
    EXPECT_EQ(components, c.components);
    EXPECT_EQ(font.getGlyphSizePixels(), c.glyph);
    EXPECT_EQ(nonZeroBytes(atlasBytes(font)), 0);
    EXPECT_EQ(errors.count(), 0) << errors.describe();
  }
}

TEST(FontImage, GlyphSizeAndComponentsOutsideTheirRangesAreClampedWithAWarning)
{
  struct Case {
    SbVec2s glyph;
    int components;
    SbVec2s clampedGlyph;
    int clampedComponents;
    SbVec2s atlas;
    int warnings;
  };
  // Glyph sides are held to 1 to 256 and components to 1 to 4, and the atlas is sized from the
  // clamped values: width 0 becomes 1 and gives 16, width 300 becomes 256 and gives 4096. Each
  // side is checked by itself, hence two warnings for (300, -5).
  const std::vector<Case> cases = {
      {SbVec2s(0, 12), 2, SbVec2s(1, 12), 2, SbVec2s(16, 256), 1},
      {SbVec2s(300, -5), 1, SbVec2s(256, 1), 1, SbVec2s(4096, 16), 2},
      {SbVec2s(8, 12), 0, SbVec2s(8, 12), 1, SbVec2s(128, 256), 1},
      {SbVec2s(8, 12), 7, SbVec2s(8, 12), 4, SbVec2s(128, 256), 1},
  };
  for (const Case & c : cases) {
    DebugErrorCapture errors;
    FontImage font(c.glyph, 0, 8, 3, c.components);
    SbVec2s size;
    int components;
    font.getValue(size, components);
    EXPECT_EQ(font.getGlyphSizePixels(), c.clampedGlyph) << c.glyph[0] << " x " << c.glyph[1];
    EXPECT_EQ(components, c.clampedComponents);
    EXPECT_EQ(size, c.atlas);
    EXPECT_EQ(errors.count(SoDebugError::WARNING), c.warnings) << errors.describe();
    EXPECT_TRUE(errors.contains("LxTextureFont::FontImage::FontImage"));
  }
}

TEST(FontImage, StoresLineMetricsAndCountsTheBaselineInItsHeight)
{
  const FontImage font(SbVec2s(8, 12), 2, 8, 3, 2);
  EXPECT_EQ(font.getLeading(), 2);
  EXPECT_EQ(font.getAscent(), 8);
  EXPECT_EQ(font.getDescent(), 3);
  // Ascent 8 plus descent 3 plus one row for the baseline. The leading of 2 is not part of it.
  EXPECT_EQ(font.height(), 12);
}

TEST(FontImage, CharactersWithoutGlyphsHaveNoMetricsAndClearCells)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
  font.addGlyph('A', patternImage(8, 12, 2), 7, 6, 1);
  // The first and last codes are the ends of the tables, and 'B' lies right beside the one filled
  // cell, where a write that is too wide would show.
  for (unsigned char c : {'B', '\0', '\xFF'}) {
    EXPECT_EQ(font.getKerning(c, 'A'), 0) << int(c);
    EXPECT_EQ(font.getGlyphWidth(c), 0) << int(c);
    EXPECT_EQ(font.getXOffset(c), 0) << int(c);
    SbImage cell = font.getGlyphImage(c);
    SbVec2s size;
    int components;
    // The pointer belongs to the local image, which has to stay alive while the bytes are
    // examined.
    const unsigned char * pixels = cell.getValue(size, components);
    ASSERT_EQ(size, SbVec2s(8, 12));
    ASSERT_EQ(components, 2);
    EXPECT_EQ(nonZeroBytes(std::vector<unsigned char>(pixels, pixels + 8 * 12 * 2)), 0) << int(c);
  }
  EXPECT_EQ(font.stringWidth("BCB"), 0);
}

TEST(FontImage, AddGlyphStoresMetricsAndANegativeWidthMeansTheCellWidth)
{
  FontImage font(SbVec2s(10, 12), 0, 8, 3, 1);
  DebugErrorCapture errors;
  font.addGlyph('A', patternImage(10, 12, 1), 7, 6, 2);
  // Only the width treats a negative value as a request for the default, here 10 from the cell.
  // The offset of -3 is a real shift to the left and must come back unchanged.
  font.addGlyph('B', patternImage(10, 12, 1), 9, -1, -3);
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  EXPECT_EQ(font.getKerning('A', 'B'), 7);
  EXPECT_EQ(font.getGlyphWidth('A'), 6);
  EXPECT_EQ(font.getXOffset('A'), 2);
  EXPECT_EQ(font.getKerning('B', 'A'), 9);
  EXPECT_EQ(font.getGlyphWidth('B'), 10);
  EXPECT_EQ(font.getXOffset('B'), -3);

  // Metrics are 16-bit: larger ones are clamped, one warning each.
  font.addGlyph('C', patternImage(10, 12, 1), 40000, 70000, -40000);
  EXPECT_EQ(font.getKerning('C', 'A'), 32767);
  EXPECT_EQ(font.getGlyphWidth('C'), 32767);
  EXPECT_EQ(font.getXOffset('C'), -32768);
  // The capture was still empty after 'A' and 'B', so these three warnings come from the advance,
  // width and offset of 'C'.
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 3) << errors.describe();
}

TEST(FontImage, StringWidthSumsAdvancesWithKerningPairsReplacingThem)
{
  const unsigned char aRing = 0xC5;
  struct Pair {
    unsigned char first, second;
    int advance;
  };
  struct Case {
    std::vector<Pair> pairs;
    std::string text;
    int width;
  };
  // A pair's value stands in for the first character's advance and is not added to it: with (A, B)
  // at 5, "AB" is 5 + 7 = 12 and "ABAB" is 5 + 7 + 5 + 7 = 24, while "BA" keeps 14. Setting a pair
  // again overwrites it, giving 3 + 7 = 10. The literal "\xC5" "A" is split because the hex escape
  // would otherwise take in the A.
  const std::vector<Case> cases = {
      {{}, "AB", 14},
      {{}, "", 0},
      {{{'A', 'B', 5}}, "AB", 12},
      {{{'A', 'B', 5}}, "BA", 14},
      {{{'A', 'B', 5}}, "ABAB", 24},
      {{{'A', 'B', 5}, {'A', 'B', 3}}, "AB", 10},
      // The last character's advance is its pair with code 0, if one is set.
      {{{'B', 0, 2}}, "AB", 9},
      {{{'B', 0, 2}}, "BA", 14},
      // Codes above 127 form their own pairs.
      {{{aRing, 'A', 4}}, "\xC5" "A", 11},
      {{{aRing, 'A', 4}}, "A\xC5", 16},
  };
  for (const Case & c : cases) {
    // Built anew for each case, since pairs set for one case would otherwise change the widths of
    // the next.
    FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
    font.addGlyph('A', patternImage(8, 12, 2), 7, 6, 0);
    font.addGlyph('B', patternImage(8, 12, 2), 7, 6, 0);
    font.addGlyph(aRing, patternImage(8, 12, 2), 9, 6, 0);
    for (const Pair & pair : c.pairs) font.setKerning(pair.first, pair.second, pair.advance);
    EXPECT_EQ(font.stringWidth(SbString(c.text.c_str())), c.width) << "\"" << c.text << "\"";
  }
}

TEST(FontImage, KerningWithCodeZeroIsTheAdvanceUnlessItsPairIsSet)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
  font.addGlyph('A', patternImage(8, 12, 2), 7, 6, 0);
  font.addGlyph('B', patternImage(8, 12, 2), 7, 6, 0);
  // A negative value is a valid pair and must not be mistaken for an unset one, which would fall
  // back to the advance of 7.
  font.setKerning('B', 0, -2);
  EXPECT_EQ(font.getKerning('A', 0), 7);
  EXPECT_EQ(font.getKerning('B', 0), -2);
  // Code 0 has no glyph in this font, so as a first character it advances by nothing.
  EXPECT_EQ(font.getKerning(0, 'B'), 0);
}

TEST(FontImage, CellsAndTextureCoordinatesFollowTheSixteenColumnGrid)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
  // The drawn width of 5 differs from the cell width of 8, so the texture extent below shows which
  // of the two is used.
  font.addGlyph(17, patternImage(8, 12, 2), 7, 5, 0);
  struct Case {
    unsigned char c;
    SbVec2s pixels;
  };
  // The low four bits of a code are its column and the high four its row: 17 is column 1, row 1,
  // at (8, 12), and 255 is column 15, row 15, at (15 * 8, 15 * 12) = (120, 180). Texture
  // coordinates divide by the padded atlas size, not by the 192 rows in use.
  for (const Case & c : std::vector<Case>{{0, SbVec2s(0, 0)}, {17, SbVec2s(8, 12)}, {255, SbVec2s(120, 180)}}) {
    EXPECT_EQ(font.getGlyphPositionPixels(c.c), c.pixels) << int(c.c);
    EXPECT_FLOAT_EQ(font.getGlyphPosition(c.c)[0], c.pixels[0] / 128.0f) << int(c.c);
    EXPECT_FLOAT_EQ(font.getGlyphPosition(c.c)[1], c.pixels[1] / 256.0f) << int(c.c);
  }
  EXPECT_FLOAT_EQ(font.getGlyphPosition(17)[0], 1.0f / 16.0f);
  EXPECT_FLOAT_EQ(font.getGlyphPosition(17)[1], 3.0f / 64.0f);
  // The texture extent covers the drawn width, not the whole cell.
  EXPECT_FLOAT_EQ(font.getGlyphSize(17)[0], 5.0f / 128.0f);
  EXPECT_FLOAT_EQ(font.getGlyphSize(17)[1], 12.0f / 256.0f);
}

TEST(FontImage, GlyphsLandInTheirOwnCellTopRowFirstAndNowhereElse)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
  const SbImage glyph = patternImage(8, 12, 2);
  font.addGlyph('A', glyph, 7, 8, 0);
  // This round trip would also pass if storing and reading shared the same wrong position, so the
  // loop below looks at the atlas bytes themselves.
  EXPECT_TRUE(font.getGlyphImage('A') == glyph);
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 8; ++column)
      for (int k = 0; k < 2; ++k)
        ASSERT_EQ(cellByte(font, 'A', row, column, k), 1 + row * 16 + column * 2 + k)
            << "row " << row << " column " << column;
  // The pattern has no zero byte, so exactly 192 non-zero bytes means that nothing was written
  // outside the cell.
  EXPECT_EQ(nonZeroBytes(atlasBytes(font)), 8 * 12 * 2);
}

TEST(FontImage, LargerGlyphImagesGiveTheirTopLeftCellSizedCorner)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 1);
  DebugErrorCapture errors;
  // The source rows are 10 bytes apart while the cell is 8 wide, so the copy has to step by the
  // image's own width. A larger image is accepted without a message.
  font.addGlyph('B', patternImage(10, 14, 1), 7, 8, 0);
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 8; ++column)
      ASSERT_EQ(cellByte(font, 'B', row, column, 0), 1 + row * 16 + column * 2)
          << "row " << row << " column " << column;
  // 96 bytes, one full cell: columns 8 and 9 and rows 12 and 13 of the image did not spill into
  // the neighbouring cells.
  EXPECT_EQ(nonZeroBytes(atlasBytes(font)), 8 * 12);
}

// The sanitizer run shows that neither image is read past its end.
TEST(FontImage, SmallGlyphImagesAndOtherComponentCountsAreNotReadPastTheirEnd)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
  DebugErrorCapture errors;
  // The image has 4 * 4 * 2 = 32 bytes against the 192 of a cell, so the copy must stop at the
  // image's size and leave the rest of the cell zero.
  font.addGlyph(0, patternImage(4, 4, 2), 5, 4, 1);
  EXPECT_TRUE(errors.onlyFrom("LxTextureFont::FontImage::addGlyph")) << errors.describe();
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 8; ++column)
      for (int k = 0; k < 2; ++k) {
        const int expected = row < 4 && column < 4 ? 1 + row * 16 + column * 2 + k : 0;
        ASSERT_EQ(cellByte(font, 0, row, column, k), expected) << "row " << row << " column " << column;
      }

  errors.clear();
  // With the wrong number of components the pixels are refused but the metrics are still stored,
  // so the character keeps its place in a line. The atlas count stays at the 32 bytes of glyph 0.
  font.addGlyph(1, patternImage(8, 12, 1), 6, 5, 2);
  EXPECT_TRUE(errors.onlyFrom("LxTextureFont::FontImage::addGlyph")) << errors.describe();
  EXPECT_EQ(nonZeroBytes(atlasBytes(font)), 4 * 4 * 2) << "the 1-component glyph was copied";
  EXPECT_EQ(font.getKerning(1, 0), 6);
  EXPECT_EQ(font.getGlyphWidth(1), 5);
  EXPECT_EQ(font.getXOffset(1), 2);

  errors.clear();
  // An empty image is handled in the same way: a warning, stored metrics and no pixels.
  font.addGlyph(2, SbImage(), 3, 3, 0);
  EXPECT_TRUE(errors.onlyFrom("LxTextureFont::FontImage::addGlyph")) << errors.describe();
  EXPECT_EQ(font.getKerning(2, 0), 3);
  EXPECT_EQ(nonZeroBytes(atlasBytes(font)), 4 * 4 * 2);
}

TEST(FontImage, ANewGlyphReplacesTheWholeCell)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
  font.addGlyph('A', patternImage(8, 12, 2), 7, 8, 0);
  DebugErrorCapture errors;
  // The full glyph left 192 non-zero bytes. Only 32 may remain, which shows that the cell is
  // cleared before the smaller image is copied.
  font.addGlyph('A', patternImage(4, 4, 2), 7, 8, 0);
  EXPECT_EQ(nonZeroBytes(atlasBytes(font)), 4 * 4 * 2);
  // The component mismatch stops the copy but not the clearing, so the old glyph does not survive
  // under new metrics.
  font.addGlyph('A', patternImage(8, 12, 1), 7, 8, 0);
  EXPECT_EQ(nonZeroBytes(atlasBytes(font)), 0);
}

TEST(FontImage, GLImageServesTheAtlasAsAClampedNearestTexture)
{
  const std::unique_ptr<FontImage> font = builtInFont();
  SoGLImage * image = font->getGLImage();
  ASSERT_NE(image, nullptr);
  // With no change to the atlas in between, the second call hands back the same image instead of
  // building another.
  EXPECT_EQ(font->getGLImage(), image);
  SbVec2s size;
  int components;
  // The GL image uses the atlas's own bytes and not a copy, so it depends on this font's buffer.
  // This is why the font must not be copyable.
  EXPECT_EQ(image->getImage(), font->getValue(size, components));
  EXPECT_EQ(image->getSize(), SbVec2s(128, 256));
  EXPECT_EQ(image->getNumComponents(), 2);
  EXPECT_EQ(image->getWrapS(), SoGLImage::CLAMP);
  EXPECT_EQ(image->getWrapT(), SoGLImage::CLAMP);
  // The low quality value is what makes the image use nearest sampling, which the pixel
  // comparisons rely on.
  EXPECT_FLOAT_EQ(image->getQuality(), 0.01f);
}

TEST(FontImage, RenderStringDrawsEachGlyphUprightAtItsPen)
{
  GLTestContext gl(96, 32);
  ASSERT_TRUE(gl.isValid());
  // Declared after the context, so it is destroyed before it and its GL image goes while the
  // context still exists.
  const std::unique_ptr<FontImage> font = builtInFont();
  // '^' is the outline box, whose leftmost pixel the texture font leaves out.
  for (const std::string text : {"A", "!0A\xE6", "^~ gjQ", "\xC5" "r\xF8"}) {
    drawString(gl, *font, text, SbVec3f(5, 9, 0));
    const PixelSet expected = builtInInk(text, 5, 9);
    const PixelSet drawn = inkedPixels(gl);
    EXPECT_EQ(drawn, expected) << "\"" << text << "\" drawn:\n"
                               << picture(drawn) << "expected:\n"
                               << picture(expected);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(FontImage, RenderStringMovesThePenByKerningAndShiftsGlyphsByTheirOffset)
{
  GLTestContext gl(64, 32);
  ASSERT_TRUE(gl.isValid());
  struct Case {
    const char * name;
    std::function<void(FontImage &)> change;
    const char * text;
    PixelSet expected;
  };
  // In "ABA" the pens are 4, 4 + 3 = 7 and 7 + 7 = 14, so the first two glyphs overlap. The offset
  // case draws B at 4 + 7 + 2 = 13. In the last case code 1 moves the pen by 0, so the second A
  // stands at 11 as in "AA"; its literal is split because \x01A would be read as one escape.
  const std::vector<Case> cases = {
      {"pair (A, B) 3", [](FontImage & f) { f.setKerning('A', 'B', 3); }, "ABA",
       united(united(builtInInk("A", 4, 2), builtInInk("B", 7, 2)), builtInInk("A", 14, 2))},
      {"x offset of B 2", [](FontImage & f) { f.addGlyph('B', builtInGlyph('B'), 7, 8, 2); }, "AB",
       united(builtInInk("A", 4, 2), builtInInk("B", 13, 2))},
      // A character without a glyph gives a zero-width quad and no advance.
      {"no glyph for code 1", [](FontImage & f) { f.addGlyph(1, SbImage(), 0, 0, 0); }, "A\x01" "A",
       builtInInk("AA", 4, 2)},
  };
  for (const Case & c : cases) {
    const std::unique_ptr<FontImage> font = builtInFont();
    DebugErrorCapture errors;
    // The change has to come before drawString, which fetches and binds the texture; a glyph added
    // later would not be in the bound one.
    c.change(*font);
    drawString(gl, *font, c.text, SbVec3f(4, 2, 0));
    const PixelSet drawn = inkedPixels(gl);
    EXPECT_EQ(drawn, c.expected) << c.name << ", drawn:\n" << picture(drawn) << "expected:\n" << picture(c.expected);
  }
}

TEST(FontImage, RenderStringWritesTheNegatedDepthOfItsPosition)
{
  GLTestContext gl(32, 32);
  ASSERT_TRUE(gl.isValid());
  const std::unique_ptr<FontImage> font = builtInFont();
  struct Case {
    float z;
    float depth;
  };
  // With near -1 and far 1, window depth is (1 - z) / 2 for the z given to OpenGL. Position 0.5 is
  // sent as -0.5 and lands at 0.75; without the negation it would be 0.25, so the first two cases
  // would be swapped.
  for (const Case & c : std::vector<Case>{{0.5f, 0.75f}, {-0.5f, 0.25f}, {0.0f, 0.5f}}) {
    drawString(gl, *font, "M", SbVec3f(4, 4, c.z));
    float inside = -1, outside = -1;
    // The glyph's cell covers x 4 to 11 and y 4 to 15, so (6, 8) is inside it and (20, 8) is well
    // outside, where the cleared depth of 1 must remain.
    glReadPixels(6, 8, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &inside);
    glReadPixels(20, 8, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &outside);
    EXPECT_NEAR(inside, c.depth, 1e-3) << "z " << c.z;
    EXPECT_NEAR(outside, 1.0f, 1e-6) << "z " << c.z;
  }
}

TEST(FontImage, StringsWithoutBeginAndEndJoinTheCallersRunOfQuads)
{
  GLTestContext gl(64, 32);
  ASSERT_TRUE(gl.isValid());
  const std::unique_ptr<FontImage> font = builtInFont();
  GLenum error = GL_NO_ERROR;
  drawWithFont(gl, *font, [&] {
    glBegin(GL_QUADS);
    // The false argument leaves glBegin and glEnd to the caller. A second glBegin inside the open
    // run would be an invalid operation and show up in the error read below.
    font->renderString("AB", SbVec3f(2, 2, 0), false);
    font->renderString("xy", SbVec3f(30, 16, 0), false);
    glEnd();
    // Read after glEnd, because glGetError is itself not allowed between glBegin and glEnd.
    error = glGetError();
  });
  EXPECT_EQ(error, GLenum(GL_NO_ERROR));
  EXPECT_EQ(inkedPixels(gl), united(builtInInk("AB", 2, 2), builtInInk("xy", 30, 16)));
}

TEST(FontImage, EmptyStringsDrawNothing)
{
  GLTestContext gl(32, 32);
  ASSERT_TRUE(gl.isValid());
  const std::unique_ptr<FontImage> font = builtInFont();
  // A quad at z 0.5 would leave a depth of 0.75 even if it showed no ink, so the depth test below
  // also catches an invisible quad.
  drawString(gl, *font, "", SbVec3f(4, 4, 0.5f));
  float depth = -1;
  glReadPixels(6, 8, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_TRUE(inkedPixels(gl).empty());
  EXPECT_NEAR(depth, 1.0f, 1e-6);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(FontImage, AddGlyphDropsTheTextureSoTheNextOneShowsTheNewGlyph)
{
  GLTestContext gl(32, 32);
  ASSERT_TRUE(gl.isValid());
  const std::unique_ptr<FontImage> font = builtInFont();
  // Drawing once first makes the font build its texture; without that there would be no old
  // texture for addGlyph to drop.
  drawString(gl, *font, "A", SbVec3f(4, 4, 0));
  ASSERT_EQ(inkedPixels(gl), builtInInk("A", 4, 4));

  font->addGlyph('A', builtInGlyph('W'), 7, 8, 0);
  drawString(gl, *font, "A", SbVec3f(4, 4, 0));
  const PixelSet drawn = inkedPixels(gl);
  EXPECT_EQ(drawn, builtInInk("W", 4, 4)) << picture(drawn);
}

// The atlas is an SbImage, so it can be replaced through the base class;
// the font then keeps its metrics but neither reads nor writes cells.
TEST(FontImage, AnAtlasReplacedThroughTheImageBaseIsLeftAloneWithAWarning)
{
  FontImage font(SbVec2s(8, 12), 0, 8, 3, 2);
  SbImage & base = font;
  // The atlas shrinks from 128 x 256 to 4 x 4 behind the font's back. The cell of code 255 starts
  // at (120, 180), so writing it by the old layout would go far past the new image.
  base.setValue(SbVec2s(4, 4), 2, nullptr);
  DebugErrorCapture errors;
  font.addGlyph(255, patternImage(8, 12, 2), 7, 8, 0);
  EXPECT_TRUE(errors.onlyFrom("LxTextureFont::FontImage::addGlyph")) << errors.describe();
  EXPECT_EQ(font.getKerning(255, 0), 7);

  errors.clear();
  SbImage cell = font.getGlyphImage(255);
  // The cell image keeps its proper size and component count, so callers can rely on its shape
  // even when there is nothing to read.
  EXPECT_TRUE(cell == SbImage(nullptr, SbVec2s(8, 12), 2));
  EXPECT_EQ(font.getGLImage()->getImage(), nullptr);
  // The capture was cleared after addGlyph, so this count covers getGlyphImage and getGLImage
  // together.
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 2) << errors.describe();
}
