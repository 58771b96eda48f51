/*
 * Checks an 8 by 12 bitmap font from its raw bytes up to its two uses, images made by
 * makeGlyphImage() and pixels drawn with glBitmap(). A glyph is twelve bytes, one per row from the
 * bottom up, with the leftmost column in the highest bit. expectedGlyph() restates the mapping
 * from codes to glyphs independently of the font, and the tests of the mapping and of the glyph
 * shapes build on it. The variants OUTLINE and LEGEND share all glyphs except 62 and 94.
 */
#include <lorvex/misc/bitmapFont8x12.h>

#include <Inventor/SbImage.h>

#include "FontTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using bitmapFont8x12::LEGEND;
using bitmapFont8x12::OUTLINE;

// Copies the rows so that comparisons and std::set work on contents and not on addresses, and as
// ints so that failures print numbers. The pointer must lead to HEIGHT readable bytes.
std::vector<int>
bytesOf(const unsigned char * glyph)
{
  return std::vector<int>(glyph, glyph + bitmapFont8x12::HEIGHT);
}

// The glyph numbers the font draws for Latin-1 codes: '!' to '~' in code
// order, six Nordic letters after them, blank for the rest.
int
expectedGlyph(int code)
{
  // '!' is 33 and gives 1, 'A' is 65 and gives 33, '~' is 126 and gives 94. Space, 32, falls
  // through to the blank glyph 0.
  if (code >= 33 && code <= 126) return code - 32;
  switch (code) {
  case 0xE6: return 95;   // ae
  case 0xF8: return 96;   // o with stroke
  case 0xE5: return 97;   // a with ring
  case 0xC6: return 98;   // AE
  case 0xD8: return 99;   // O with stroke
  case 0xC5: return 100;  // A with ring
  default: return 0;
  }
}

// Counts set bits over all eight columns; both row limits are included, so equal limits test a
// single row.
int
inkCount(const unsigned char * glyph, int firstRow, int lastRow)
{
  int count = 0;
  for (int row = firstRow; row <= lastRow; ++row)
    for (int bit = 0; bit < 8; ++bit) count += (glyph[row] >> bit) & 1;
  return count;
}

} // namespace

TEST(BitmapFont8x12, FixedGlyphsMatchByteForByteInBothVariants)
{
  struct Case {
    int glyph;
    std::vector<int> bytes;
  };
  // Glyph numbers, not character codes: 16 is '0' (48 - 32) and 33 is 'A' (65 - 32). The bottom
  // row comes first.
  const std::vector<Case> cases = {
      {0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {1, {0x00, 0x00, 0x0C, 0x0C, 0x00, 0x08, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x00}},
      {16, {0x00, 0x00, 0x1C, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x1C, 0x00}},
      {33, {0x00, 0x00, 0x21, 0x21, 0x21, 0x3F, 0x12, 0x12, 0x12, 0x0C, 0x0C, 0x00}},
      {95, {0x00, 0x00, 0x3B, 0x4C, 0x48, 0x3E, 0x09, 0x49, 0x36, 0x00, 0x00, 0x00}},
      {100, {0x00, 0x00, 0x21, 0x21, 0x21, 0x3F, 0x12, 0x12, 0x0C, 0x0C, 0x12, 0x0C}},
  };
  for (const Case & c : cases) {
    EXPECT_EQ(bytesOf(bitmapFont8x12::glyphBitmap(OUTLINE, c.glyph)), c.bytes) << "glyph " << c.glyph;
    EXPECT_EQ(bytesOf(bitmapFont8x12::glyphBitmap(LEGEND, c.glyph)), c.bytes) << "glyph " << c.glyph;
  }
}

TEST(BitmapFont8x12, VariantsDrawTheirOwnSymbolsForCaretAndTilde)
{
  struct Case {
    bitmapFont8x12::Variant variant;
    unsigned char code;
    std::vector<int> bytes;
  };
  // By code these are the glyphs 62 ('^', 94 - 32) and 94 ('~', 126 - 32), the two in which the
  // variants differ.
  const std::vector<Case> cases = {
      {OUTLINE, '^', {0x00, 0x00, 0x00, 0x7F, 0x01, 0x01, 0x41, 0xE1, 0x41, 0x41, 0x7F, 0x00}},
      {OUTLINE, '~', {0x00, 0x00, 0x10, 0x28, 0x48, 0x04, 0x04, 0x02, 0x01, 0x00, 0x00, 0x00}},
      {LEGEND, '^', {0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x22, 0x14, 0x14, 0x08, 0x08, 0x00}},
      {LEGEND, '~', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4E, 0x39, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Case & c : cases)
    EXPECT_EQ(bytesOf(bitmapFont8x12::characterBitmap(c.variant, c.code)), c.bytes)
        << "variant " << c.variant << ", '" << c.code << "'";
}

TEST(BitmapFont8x12, VariantsDifferOnlyInGlyphs62And94)
{
  std::vector<int> differing;
  for (int glyph = 0; glyph < bitmapFont8x12::NUM_GLYPHS; ++glyph)
    if (std::memcmp(bitmapFont8x12::glyphBitmap(OUTLINE, glyph), bitmapFont8x12::glyphBitmap(LEGEND, glyph),
                    bitmapFont8x12::HEIGHT) != 0)
      differing.push_back(glyph);
  EXPECT_EQ(differing, (std::vector<int>{62, 94}));
}

TEST(BitmapFont8x12, EveryCodeMapsToItsGlyphAndUnmappedCodesToTheBlankOne)
{
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(bitmapFont8x12::glyphNumber(static_cast<unsigned char>(code)), expectedGlyph(code)) << "code " << code;
    // Compares addresses: characterBitmap() has to return the very table entry that glyphBitmap()
    // gives, not an equal copy.
    EXPECT_EQ(bitmapFont8x12::characterBitmap(OUTLINE, static_cast<unsigned char>(code)),
              bitmapFont8x12::glyphBitmap(OUTLINE, expectedGlyph(code)))
        << "code " << code;
  }
  // A char above 127 is read as its unsigned byte.
  const char aWithRing = static_cast<char>(0xC5), eAcute = static_cast<char>(0xE9);
  // Where char is signed, 0xC5 is held as -59; without the cast to unsigned char it would not
  // arrive as 197.
  EXPECT_EQ(bitmapFont8x12::glyphNumber(static_cast<unsigned char>(aWithRing)), 100);
  EXPECT_EQ(bitmapFont8x12::glyphNumber(static_cast<unsigned char>(eAcute)), 0);
}

TEST(BitmapFont8x12, GlyphNumbersOutsideTheTableGiveTheBlankGlyphWithAWarning)
{
  // The nearest values outside on both sides and one far beyond; the valid range is 0 to
  // NUM_GLYPHS - 1.
  for (int glyph : {-1, int(bitmapFont8x12::NUM_GLYPHS), 100000}) {
    // A new capture for each number, so that every one has to raise its own warning.
    DebugErrorCapture errors;
    EXPECT_EQ(bytesOf(bitmapFont8x12::glyphBitmap(LEGEND, glyph)), std::vector<int>(12, 0)) << glyph;
    EXPECT_TRUE(errors.onlyFrom("bitmapFont8x12::glyphBitmap")) << errors.describe();
  }
}

// Every drawn character must be told apart from every other, and must stay
// inside the rows its kind may use.
TEST(BitmapFont8x12, GlyphsAreDistinctAndKeepToTheirRowsAndColumns)
{
  // Characters allowed to ink the two lowest rows. The o with stroke, 0xF8, is excepted in the
  // check itself, as this list is consulted for codes below 128 only.
  const std::string descenders = "gjpqyQ$(),;/[\\]_{|}";
  const std::string tallLowercase = "bdfhklij";
  // Indexed by variant, which therefore has to be 0 or 1.
  std::set<std::vector<int>> seen[2];
  for (int code = 0; code < 256; ++code) {
    const int glyph = expectedGlyph(code);
    // The blank glyph serves many codes, so it would fail both the check for repeats and the one
    // for ink.
    if (glyph == 0) continue;
    for (bitmapFont8x12::Variant variant : {OUTLINE, LEGEND}) {
      const unsigned char * rows = bitmapFont8x12::glyphBitmap(variant, glyph);
      // insert() reports false in second when an equal glyph is already in the set.
      EXPECT_TRUE(seen[variant].insert(bytesOf(rows)).second) << "code " << code << " repeats a glyph";
      EXPECT_GT(inkCount(rows, 0, 11), 0) << "code " << code;
      // The one glyph that may ink column 0: its byte 7 is 0xE1, which has the bit 0x80 set.
      const bool outlineBox = variant == OUTLINE && glyph == 62;
      for (int row = 0; row < 12 && !outlineBox; ++row)
        EXPECT_EQ(rows[row] & 0x80, 0) << "code " << code << " inks column 0 in row " << row;
      const bool descends = code < 128 && descenders.find(char(code)) != std::string::npos;
      if (!descends && code != 0xF8) {
        EXPECT_EQ(inkCount(rows, 0, 1), 0) << "code " << code << " inks the descender rows";
      }
      const bool capitalOrDigit = (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == 0xC6 ||
                                  code == 0xD8 || code == 0xC5;
      if (capitalOrDigit) {
        EXPECT_GT(inkCount(rows, 10, 10), 0) << "code " << code << " is short of the capital row";
        // Capitals and digits end at row 10. Only the A with ring goes on into row 11, with the
        // two pixels of its last byte, 0x0C.
        EXPECT_EQ(inkCount(rows, 11, 11), code == 0xC5 ? 2 : 0) << "code " << code;
        if (code != 'Q') {
          EXPECT_GT(inkCount(rows, 2, 2), 0) << "code " << code << " floats above the baseline";
        }
      }
      const bool lowercase = code >= 'a' && code <= 'z';
      if (lowercase) {
        const bool tall = tallLowercase.find(char(code)) != std::string::npos;
        // Works both ways: a tall letter must ink the top row, and any other lowercase letter must
        // leave it empty.
        EXPECT_EQ(inkCount(rows, 11, 11) > 0, tall) << "code " << code << (tall ? " lacks" : " has")
                                                       << " an ascender or dot";
      }
    }
  }
  // The 94 codes from '!' to '~' and the six Nordic letters.
  EXPECT_EQ(seen[OUTLINE].size(), 100u);
  EXPECT_EQ(seen[LEGEND].size(), 100u);
}

TEST(BitmapFont8x12, GlyphImagesTakeTheSevenLowBitsTopRowFirst)
{
  // Glyph 62 of the outline variant inks bit 7 in byte 7, which the image leaves out.
  for (int code : std::vector<int>{'A', '^', '!', 0xC5, ' '}) {
    SbImage image;
    bitmapFont8x12::makeGlyphImage(OUTLINE, static_cast<unsigned char>(code), image);
    SbVec2s size;
    int components;
    const unsigned char * pixels = image.getValue(size, components);
    ASSERT_EQ(size, SbVec2s(8, 12));
    ASSERT_EQ(components, 2);
    ASSERT_NE(pixels, nullptr);
    const unsigned char * rows = bitmapFont8x12::characterBitmap(OUTLINE, static_cast<unsigned char>(code));
    for (int row = 0; row < 12; ++row)
      for (int column = 0; column < 8; ++column) {
        // Image row 0 is read from byte 11, which turns the glyph over. Image column 0 tests 0x40
        // and column 6 tests 0x01, so the glyph moves one column to the left and column 7 stays
        // empty.
        const bool inked = column < 7 && (rows[11 - row] & (0x40 >> column));
        // Two bytes per pixel, row after row: row 1, column 2 starts at (8 + 2) * 2 = 20.
        const unsigned char * pixel = pixels + (row * 8 + column) * 2;
        EXPECT_EQ(pixel[0], inked ? 255 : 0) << "code " << code << " row " << row << " column " << column;
        EXPECT_EQ(pixel[1], inked ? 255 : 0) << "code " << code << " row " << row << " column " << column;
      }
  }
}

// The bytes go to glBitmap unchanged: bottom row first, the most
// significant bit leftmost, all eight columns drawn.
TEST(BitmapFont8x12, GlyphsDrawThroughGLBitmapAsTheirBitsSay)
{
  GLTestContext gl(96, 16);
  ASSERT_TRUE(gl.isValid());
  const std::string text = "A^~g0\xC5";
  for (bitmapFont8x12::Variant variant : {OUTLINE, LEGEND}) {
    glViewport(0, 0, gl.width(), gl.height());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit per pixel, so the integer raster positions below are pixel positions.
    glOrtho(0, gl.width(), 0, gl.height(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Each row is a single byte. GL's default alignment of 4 would step four bytes per row and
    // read past the twelve of the glyph.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Has to come before glRasterPos2i(), which takes over the colour current at that moment for
    // the bitmap.
    glColor3f(1, 1, 1);
    PixelSet expected;
    for (size_t i = 0; i < text.size(); ++i) {
      // Cells lie side by side, 8 pixels apart. The sixth and last starts at 3 + 40 = 43 and ends
      // at 50, and the rows run from 2 to 13, so nothing is clipped in the 96 by 16 picture.
      const int x = 3 + 8 * int(i), y = 2;
      const unsigned char * rows = bitmapFont8x12::characterBitmap(variant, static_cast<unsigned char>(text[i]));
      glRasterPos2i(x, y);
      // The advance is zero, so the raster position does not move along and is set anew for each
      // character.
      glBitmap(8, 12, 0, 0, 0, 0, rows);
      // Here the mask starts at 0x80, unlike in the image test: all eight columns count, and byte
      // 0 lands on the lowest pixel row without being turned over.
      for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 8; ++column)
          if (rows[row] & (0x80 >> column)) expected.insert({x + column, y + row});
    }
    const PixelSet drawn = inkedPixels(gl);
    EXPECT_EQ(drawn, expected) << "variant " << variant << ", drawn:\n" << picture(drawn);
  }
  // The outline box keeps its leftmost pixel here.
  EXPECT_EQ(bitmapFont8x12::characterBitmap(OUTLINE, '^')[7] & 0x80, 0x80);
}
