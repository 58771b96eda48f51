/*
 * Checks the bitmaps of glyphs: their bit layout, placement, advances and rotation, and how sizes
 * are filled in or capped. Bitmap bundles what getBitmap returns and reads single pixels from it.
 * For the drawing tests the fixture passes such a bitmap to glBitmap in a small GL context and
 * reads the framebuffer back into a Frame, which answers in glyph columns and rows. The layout
 * tests need no GL and compare bitmaps with outlines, with other sizes or with expected values.
 */
#include "HeldGlyph.h"
#include "support/DebugErrorCapture.h"
#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

namespace {

// The pen leaves 16 pixels to the left and below, for parts that reach behind it or under the
// baseline, and 32 to the right and above.
const int FRAME = 48;
const int PEN_X = 16;
const int PEN_Y = 16;
const GLTestPixel BLACK = {0, 0, 0, 255};
const GLTestPixel WHITE = {255, 255, 255, 255};

// `pos` is the offset from the pen to the left and top edges of the bitmap, with y upwards, so the
// bottom edge is at pos[1] - size[1]. `bits` is null for a blank glyph and is never freed here.
struct Bitmap {
  const unsigned char * bits = nullptr;
  SbVec2s size;
  SbVec2s pos;

  // Rows end on whole bytes: a row 10 pixels wide takes (10 + 7) / 8 = 2 bytes in black and white,
  // and 10 bytes in grey.
  int rowBytes(bool antialiased) const { return antialiased ? size[0] : (size[0] + 7) / 8; }
  // (x, row) counted from the left column and the bottom row.
  bool isSet(int x, int row) const
  {
    // The leftmost pixel is the highest bit of its byte. Column 10 is in byte 1 under the mask
    // 0x80 >> 2 = 0x20.
    return (bits[row * rowBytes(false) + x / 8] & (0x80 >> (x % 8))) != 0;
  }
  unsigned char grey(int x, int row) const { return bits[row * rowBytes(true) + x]; }
};

Bitmap
bitmapOf(const SoGlyph & glyph, bool antialiased = false)
{
  Bitmap bitmap;
  bitmap.bits = glyph.getBitmap(bitmap.size, bitmap.pos, antialiased);
  return bitmap;
}

// White glBitmap on black with the pen at (PEN_X, PEN_Y), placed as the
// glyph's documentation says.
void
drawAtPen(const Bitmap & bitmap)
{
  glViewport(0, 0, FRAME, FRAME);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit is one pixel here, so the raster position below is given in framebuffer pixels.
  glOrtho(0, FRAME, 0, FRAME, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 1, 1);
  // The rows are packed to single bytes. With GL's default alignment of 4, a row of 2 bytes would
  // be read as if 2 more followed it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glRasterPos2i(PEN_X, PEN_Y);
  // glBitmap subtracts the origin from the raster position, hence the negated offsets. With a
  // height of 15 and pos[1] = 12 the origin is 3 above the lowest row, so the bitmap starts at y =
  // 16 - 3 = 13.
  glBitmap(bitmap.size[0], bitmap.size[1], float(-bitmap.pos[0]),
           float(bitmap.size[1] - bitmap.pos[1]), 0, 0, bitmap.bits);
  glFinish();
}

// Whether the framebuffer pixel of glyph column x and glyph row (from the
// bottom) is lit.
struct Frame {
  std::vector<GLTestPixel> pixels;
  Bitmap bitmap;

  bool lit(int x, int row) const
  {
    // The position is the same one drawAtPen produces. There is no range check, so the glyph has
    // to fit into the frame.
    const int fx = PEN_X + bitmap.pos[0] + x;
    const int fy = PEN_Y + bitmap.pos[1] - bitmap.size[1] + row;
    return pixels[size_t(fy) * FRAME + size_t(fx)] == WHITE;
  }
  // The lit runs of one glyph row.
  int runsInRow(int row) const
  {
    // A run is counted at its first pixel, which is lit while its left neighbour is dark or
    // absent. Lit, lit, dark, lit gives 2.
    int runs = 0;
    for (int x = 0; x < bitmap.size[0]; ++x)
      if (lit(x, row) && (x == 0 || !lit(x - 1, row))) ++runs;
    return runs;
  }
  int litInColumn(int x) const
  {
    int count = 0;
    for (int row = 0; row < bitmap.size[1]; ++row) count += lit(x, row) ? 1 : 0;
    return count;
  }
  int litInRow(int row) const
  {
    int count = 0;
    for (int x = 0; x < bitmap.size[0]; ++x) count += lit(x, row) ? 1 : 0;
    return count;
  }
};

class GlyphBitmap : public ::testing::Test {
protected:
  // The frame keeps the pointer to the glyph's bits along with the pixels read back, so the glyph
  // must stay held while the frame's bitmap is in use.
  Frame draw(const SoGlyph & glyph)
  {
    Frame frame;
    frame.bitmap = bitmapOf(glyph);
    drawAtPen(frame.bitmap);
    frame.pixels = gl.pixels();
    return frame;
  }

  GLTestContext gl{FRAME, FRAME};
};

TEST_F(GlyphBitmap, GlBitmapLightsExactlyTheBitsLaidOutBottomRowFirst)
{
  ASSERT_TRUE(gl.isValid());
  for (unsigned int code : {'A', 'L', 'g', 'W', 'j'}) {
    SCOPED_TRACE(char(code));
    HeldGlyph glyph(bitmapGlyph(code, 16));
    const Frame frame = draw(*glyph);
    const Bitmap & b = frame.bitmap;
    ASSERT_NE(b.bits, nullptr);
    ASSERT_GT(b.size[0], 0);
    ASSERT_GT(b.size[1], 0);

    const int left = PEN_X + b.pos[0];
    const int bottom = PEN_Y + b.pos[1] - b.size[1];
    // The whole frame is compared, not just the glyph's rectangle, so a stray pixel outside it
    // counts as well.
    int mismatches = 0;
    for (int y = 0; y < FRAME; ++y) {
      for (int x = 0; x < FRAME; ++x) {
        const int column = x - left, row = y - bottom;
        const bool inside = column >= 0 && column < b.size[0] && row >= 0 && row < b.size[1];
        // `inside` is tested first because isSet does no range check and would read outside the
        // bits.
        const GLTestPixel expected = inside && b.isSet(column, row) ? WHITE : BLACK;
        if (frame.pixels[size_t(y) * FRAME + size_t(x)] != expected) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST_F(GlyphBitmap, GlyphsStandUprightWithTheirLeftSideOnTheLeft)
{
  ASSERT_TRUE(gl.isValid());
  {
    SCOPED_TRACE("L");
    HeldGlyph glyph(bitmapGlyph('L', 16));
    const Frame frame = draw(*glyph);
    const int w = frame.bitmap.size[0], h = frame.bitmap.size[1];
    ASSERT_GT(w, 3);
    // The stem: the leftmost column is lit from the foot to the top.
    EXPECT_EQ(frame.litInColumn(0), h);
    // At the right end only the foot is lit, which tells an upright L from a mirrored one.
    EXPECT_LT(frame.litInColumn(w - 1), h / 3);
    // The foot runs along the bottom row only.
    EXPECT_EQ(frame.litInRow(0), w);
    EXPECT_LT(frame.litInRow(h - 1), w / 2);
  }
  {
    SCOPED_TRACE("A");
    HeldGlyph glyph(bitmapGlyph('A', 16));
    const Frame frame = draw(*glyph);
    // Two legs at the bottom, one apex at the top.
    EXPECT_EQ(frame.runsInRow(0), 2);
    EXPECT_EQ(frame.runsInRow(frame.bitmap.size[1] - 1), 1);
  }
}

TEST(GlyphBitmapLayout, GreyBitmapsHaveOneBytePerPixelBottomRowFirst)
{
  HeldGlyph glyph(bitmapGlyph('L', 16));
  const Bitmap grey = bitmapOf(*glyph, true);
  const Bitmap mono = bitmapOf(*glyph, false);
  ASSERT_NE(grey.bits, nullptr);
  // The grey and the black-and-white form are separate buffers, so fetching the second leaves the
  // first intact.
  ASSERT_NE(grey.bits, mono.bits);
  const int w = grey.size[0], h = grey.size[1];
  EXPECT_NEAR(w, mono.size[0], 1);
  EXPECT_EQ(h, mono.size[1]);

  int darkInFoot = 0, litInTop = 0;
  for (int x = 0; x < w; ++x) {
    // Grey values of 128 and more count as lit. One foot pixel may be darker, as the outline can
    // cover the last pixel only in part.
    if (grey.grey(x, 0) < 128) ++darkInFoot;
    if (grey.grey(x, h - 1) >= 128) ++litInTop;
  }
  EXPECT_LE(darkInFoot, 1);
  EXPECT_GE(litInTop, 1);
  EXPECT_LT(litInTop, w / 2);
  int fullColumns = 0;
  for (int x = 0; x < w / 2; ++x) {
    int lit = 0;
    for (int row = 0; row < h; ++row) lit += grey.grey(x, row) >= 128 ? 1 : 0;
    if (lit == h) ++fullColumns;
  }
  // The edges of the stem may be grey, so one fully lit column anywhere in the left half is
  // enough.
  EXPECT_GE(fullColumns, 1);
}

TEST(GlyphBitmapLayout, PositionPlacesTheBitmapWhereTheOutlineIs)
{
  const float pixels = 32;
  for (unsigned int code : {'A', 'g', 'L', 'j', 'T', '-', 'o'}) {
    SCOPED_TRACE(char(code));
    HeldGlyph glyph(bitmapGlyph(code, short(pixels)));
    // The outline is measured in units of the font size, so its box times `pixels` can be compared
    // with the bitmap. A top edge at 0.75 means 24 pixels, and pos[1] may then be 23 to 25.
    HeldGlyph outline(SoGlyph::getGlyph(code, "defaultFont"));
    const Bitmap b = bitmapOf(*glyph);
    ASSERT_NE(b.bits, nullptr);
    const SbBox2f & box = outline->getBoundingBox();
    // Hinting moves edges by up to a pixel, rounding to whole pixels by one more half.
    const float slack = 1.5f;
    EXPECT_NEAR(b.pos[0], box.getMin()[0] * pixels, slack);
    EXPECT_NEAR(b.pos[0] + b.size[0], box.getMax()[0] * pixels, slack);
    EXPECT_NEAR(b.pos[1], box.getMax()[1] * pixels, slack);
    EXPECT_NEAR(b.pos[1] - b.size[1], box.getMin()[1] * pixels, slack);

    // The box of a bitmap glyph is in pixels and matches the bitmap exactly, without slack.
    EXPECT_EQ(glyph->getBoundingBox(),
              SbBox2f(b.pos[0], b.pos[1] - b.size[1], b.pos[0] + b.size[0], b.pos[1]));
  }
}

TEST(GlyphBitmapLayout, AdvancesFollowTheGlyphWidthAndTheSize)
{
  HeldGlyph w16(bitmapGlyph('W', 16));
  HeldGlyph i16(bitmapGlyph('i', 16));
  HeldGlyph w32(bitmapGlyph('W', 32));
  EXPECT_GT(w16->getAdvance()[0], i16->getAdvance()[0]);
  EXPECT_GT(i16->getAdvance()[0], 0.0f);
  EXPECT_EQ(w16->getAdvance()[1], 0.0f);
  EXPECT_NEAR(w32->getAdvance()[0], 2 * w16->getAdvance()[0], 1.0f);

  // The size is width, then height. Doubling only the width gives the advance of size 32, and a
  // bitmap about twice as wide but equally high.
  HeldGlyph wide(SoGlyph::getGlyph("defaultFont", SbVec2s(32, 16), 'W'));
  EXPECT_NEAR(wide->getAdvance()[0], w32->getAdvance()[0], 1.0f);
  SbVec2s size, pos;
  SbVec2s size16, pos16;
  ASSERT_NE(wide->getBitmap(size, pos), nullptr);
  ASSERT_NE(w16->getBitmap(size16, pos16), nullptr);
  EXPECT_NEAR(size[0], 2 * size16[0], 2);
  EXPECT_NEAR(size[1], size16[1], 1);
}

TEST(GlyphBitmapLayout, TurnedGlyphsTurnCounterClockwiseWithTheirAdvance)
{
  const float quarter = float(M_PI / 2);
  HeldGlyph upright(bitmapGlyph('l', 32));
  HeldGlyph lying(bitmapGlyph('l', 32, quarter));
  HeldGlyph upsideDown(bitmapGlyph('l', 32, 2 * quarter));
  // The angle is part of what tells glyphs apart, so the turned one is a separate glyph.
  ASSERT_NE(upright.get(), lying.get());
  const float advance = upright->getAdvance()[0];

  // The advance turns with the glyph: (a, 0) becomes about (0, a) after a quarter turn and (-a, 0)
  // after a half turn.
  EXPECT_NEAR(lying->getAdvance()[0], 0.0f, 1.0f);
  EXPECT_NEAR(lying->getAdvance()[1], advance, 1.0f);
  EXPECT_NEAR(upsideDown->getAdvance()[0], -advance, 1.0f);
  EXPECT_NEAR(upsideDown->getAdvance()[1], 0.0f, 1.0f);

  // Turned a quarter to the left, the stem lies along the baseline behind the pen.
  const Bitmap b = bitmapOf(*lying);
  ASSERT_NE(b.bits, nullptr);
  EXPECT_GT(b.size[0], 3 * b.size[1]);
  // The stem reaches more than 20 pixels back from the pen, and its right edge passes the pen by
  // one pixel at most.
  EXPECT_LT(b.pos[0], -20);
  EXPECT_LE(b.pos[0] + b.size[0], 1);
  EXPECT_GT(b.pos[1], 0);
}

TEST(GlyphBitmapLayout, CodesTheFaceLacksGiveBlankGlyphsWithTheMissingGlyphAdvance)
{
  DebugErrorCapture messages;
  // Both codes lie in Unicode's private use area. Their equal advances below show that one missing
  // glyph stands in for them.
  HeldGlyph missing(bitmapGlyph(0xE000, 16));
  HeldGlyph otherMissing(bitmapGlyph(0xE001, 16));
  ASSERT_NE(missing.get(), nullptr);
  Bitmap b = bitmapOf(*missing);
  EXPECT_EQ(b.bits, nullptr);
  EXPECT_EQ(b.size, SbVec2s(0, 0));
  EXPECT_EQ(b.pos, SbVec2s(0, 0));
  EXPECT_EQ(bitmapOf(*missing, true).bits, nullptr);
  EXPECT_GT(missing->getAdvance()[0], 0.0f);
  EXPECT_EQ(missing->getAdvance(), otherMissing->getAdvance());
  EXPECT_TRUE(missing->getBoundingBox().isEmpty());
  EXPECT_EQ(messages.count(), 0) << messages.describe();

  // A space has an advance but no pixels either.
  HeldGlyph space(bitmapGlyph(' ', 16));
  EXPECT_EQ(bitmapOf(*space).bits, nullptr);
  EXPECT_GT(space->getAdvance()[0], 0.0f);

  // 0x110000 is one past the last Unicode code point. It gives the same blank result as a missing
  // code but is reported, while the missing codes above were silent.
  HeldGlyph beyond(bitmapGlyph(0x110000, 16));
  ASSERT_NE(beyond.get(), nullptr);
  EXPECT_EQ(bitmapOf(*beyond).bits, nullptr);
  EXPECT_EQ(beyond->getAdvance(), missing->getAdvance());
  ASSERT_EQ(messages.count(), 1) << messages.describe();
  EXPECT_EQ(messages.messages()[0].source, "SoGlyph::getGlyph");
  EXPECT_NE(messages.messages()[0].text.find("0x110000"), std::string::npos) << messages.describe();
}

// `meant` is a valid size that has to lead to the very same glyph as `requested`.
struct SizeCase {
  SbVec2s requested;
  SbVec2s meant;
  bool warns;
};

TEST(GlyphBitmapLayout, SizesDefaultFillInAndCap)
{
  // Two zeros give 10 by 10, and a single zero takes the other value. A negative value discards
  // the whole size, so (-3, 12) becomes (10, 10) and not (10, 12). Sizes above 2048 are capped.
  const SizeCase cases[] = {
      {SbVec2s(0, 0), SbVec2s(10, 10), false},
      {SbVec2s(0, 16), SbVec2s(16, 16), false},
      {SbVec2s(16, 0), SbVec2s(16, 16), false},
      {SbVec2s(-3, 12), SbVec2s(10, 10), true},
      {SbVec2s(4000, 4000), SbVec2s(2048, 2048), true},
  };
  for (const SizeCase & c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.requested[0] << ", " << c.requested[1] << ")");
    // A new capture for each case starts the count at zero. Only `requested` can add to it, since
    // `meant` needs no correction.
    DebugErrorCapture messages;
    HeldGlyph requested(SoGlyph::getGlyph("defaultFont", c.requested, 'x'));
    HeldGlyph meant(SoGlyph::getGlyph("defaultFont", c.meant, 'x'));
    EXPECT_EQ(requested.get(), meant.get());
    EXPECT_EQ(messages.count(), c.warns ? 1 : 0) << messages.describe();
  }

  DebugErrorCapture messages;
  HeldGlyph noAngle(bitmapGlyph('x', 12, std::nanf("")));
  HeldGlyph zero(bitmapGlyph('x', 12));
  // An angle that is not a number is taken as 0, with one message.
  EXPECT_EQ(noAngle.get(), zero.get());
  EXPECT_EQ(messages.count(), 1) << messages.describe();
}

} // namespace
