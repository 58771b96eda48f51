/*
 * Checks SoMarkerBitmaps, a table of 90 built-in marker bitmaps to which callers can add their own
 * by index. The helpers unpack bitmap bytes into rows of text, so that shapes can be compared,
 * flipped and read in the tests. builtIn goes through get, which keeps answering with the built-in
 * bitmap even while an added one replaces it, whereas marker goes through getMarker, which answers
 * with the replacement. The table is shared by the tests in a process, so a test that adds a
 * marker has to remove it again, or the counts of 90 expected elsewhere no longer hold.
 */
#include <Inventor/misc/SoMarkerBitmaps.h>

#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Picture;

// A bitmap in glBitmap layout as 'X' and '.' rows, top row first.
Picture
picture(const SbVec2s & size, const unsigned char * bytes, SbBool isLSBFirst)
{
  // Each row is padded to whole bytes: 5 pixels take (5 + 7) / 8 = 1 byte and 9 pixels take 2.
  const int rowBytes = (size[0] + 7) / 8;
  Picture rows;
  // The bytes start with the bottom row, so counting down from the last row yields the top one
  // first.
  for (int row = size[1] - 1; row >= 0; --row) {
    std::string line;
    for (int column = 0; column < size[0]; ++column) {
      const unsigned char byte = bytes[row * rowBytes + column / 8];
      // The left pixel of a byte is bit 7 in one order and bit 0 in the other. Column 9, for
      // example, is in the second byte at bit 6, or at bit 1 when the low bit comes first.
      const int bit = isLSBFirst ? column % 8 : 7 - column % 8;
      line += (byte >> bit) & 1 ? 'X' : '.';
    }
    rows.push_back(line);
  }
  return rows;
}

Picture
builtIn(int index)
{
  SbVec2s size;
  const unsigned char * bytes = nullptr;
  // Starts as TRUE so that the check for FALSE below proves that get wrote to it.
  SbBool isLSBFirst = TRUE;
  EXPECT_TRUE(SoMarkerBitmaps::get(index, size, bytes, isLSBFirst));
  EXPECT_FALSE(isLSBFirst);
  // If get failed, bytes is still null; an empty picture then lets the test go on to report a
  // mismatch.
  return bytes ? picture(size, bytes, isLSBFirst) : Picture();
}

Picture
marker(int index)
{
  SbVec2s size;
  const unsigned char * bytes = nullptr;
  SbBool isLSBFirst = FALSE;
  // A missing marker is a normal answer here, not a test failure: callers check for the empty
  // picture.
  if (!SoMarkerBitmaps::getMarker(index, size, bytes, isLSBFirst)) return Picture();
  return picture(size, bytes, isLSBFirst);
}

Picture
mirrored(Picture rows)
{
  // rows is the function's own copy, so reversing it in place leaves the caller's picture alone.
  for (std::string & row : rows) row.assign(row.rbegin(), row.rend());
  return rows;
}

Picture
upsideDown(Picture rows)
{
  return Picture(rows.rbegin(), rows.rend());
}

Picture
transposed(const Picture & rows)
{
  // Works for square pictures only, as the number of rows also serves as the width.
  Picture result(rows.size(), std::string(rows.size(), '.'));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows.size(); ++c) result[c][r] = rows[r][c];
  return result;
}

// Offsets within the block of 30 markers that share one size. A full index is shape + 30 x size
// step, so the 9 x 9 slash is 3 + 60 = 63.
enum Shape {
  CROSS = 0,
  PLUS = 1,
  MINUS = 2,
  SLASH = 3,
  BACKSLASH = 4,
  BAR = 5,
  STAR = 6,
  Y = 7,
  CIRCLE_LINE = 10,
  SQUARE_LINE = 11,
  DIAMOND_LINE = 12,
  TRIANGLE_LINE = 13,
  HOURGLASS_LINE = 15,
  SATELLITE_LINE = 16,
  PINE_TREE_LINE = 17,
  CAUTION_LINE = 18,
  // Not a shape but the distance from an outline to its filled form: SQUARE_LINE + FILLED is 21.
  // It shares the value 10 with CIRCLE_LINE.
  FILLED = 10
};

// The side in pixels for each block of 30: index / 30 gives 0, 1 or 2, so index 47 is 7 x 7.
const int sides[3] = {5, 7, 9};

TEST(SoMarkerBitmaps, BuiltInsHaveTheirSizesAndNoStrayBits)
{
  ASSERT_EQ(SoMarkerBitmaps::getNumBuiltIn(), 90);
  for (int index = 0; index < 90; ++index) {
    SCOPED_TRACE(SoMarkerBitmaps::getName(index));
    SbVec2s size;
    const unsigned char * bytes = nullptr;
    SbBool isLSBFirst = TRUE;
    ASSERT_TRUE(SoMarkerBitmaps::get(index, size, bytes, isLSBFirst));
    // The blocks follow each other by size, 0 to 29, 30 to 59 and 60 to 89.
    const short side = static_cast<short>(sides[index / 30]);
    EXPECT_EQ(size, SbVec2s(side, side));
    EXPECT_FALSE(isLSBFirst);
    ASSERT_NE(bytes, nullptr);
    const int rowBytes = side > 8 ? 2 : 1;
    int setBits = 0;
    for (int row = 0; row < side; ++row) {
      // Bits right of the marker stay clear, or glBitmap would draw them.
      const unsigned char last = bytes[row * rowBytes + rowBytes - 1];
      // At side 9 the second byte holds 9 - 8 = 1 pixel, so the mask 0xFF >> 1 = 0x7F covers the
      // bits that must be clear. At side 5 the mask is 0x07.
      const int usedInLast = side - 8 * (rowBytes - 1);
      EXPECT_EQ(last & (0xFF >> usedInLast), 0) << "row " << row;
      for (int b = 0; b < rowBytes; ++b) setBits += __builtin_popcount(bytes[row * rowBytes + b]);
    }
    // An all-clear bitmap would pass the stray bit check, so at least one pixel must be set.
    EXPECT_GT(setBits, 0);
  }
}

TEST(SoMarkerBitmaps, RowsAreBottomFirstWithTheLeftPixelInTheHighBit)
{
  // A 5 pixel row uses the five high bits of its byte: 0x80 is the leftmost column, 0x08 the
  // rightmost, and 0x88 both of them. The offset 60 selects the 9 x 9 block.
  const struct {
    int index;
    std::vector<unsigned char> bytes;
  } cases[] = {
      // The slash rises to the right: bottom row leftmost, top row rightmost.
      {SLASH, {0x80, 0x40, 0x20, 0x10, 0x08}},
      {BACKSLASH, {0x08, 0x10, 0x20, 0x40, 0x80}},
      // The stem of the Y is at the bottom.
      {Y, {0x20, 0x20, 0x20, 0x50, 0x88}},
      {SQUARE_LINE + FILLED, {0xF8, 0xF8, 0xF8, 0xF8, 0xF8}},
      // Nine pixels take two bytes a row.
      {60 + SLASH,
       {0x80, 0x00, 0x40, 0x00, 0x20, 0x00, 0x10, 0x00, 0x08, 0x00, 0x04, 0x00, 0x02, 0x00, 0x01,
        0x00, 0x00, 0x80}},
      {60 + MINUS, {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(SoMarkerBitmaps::getName(c.index));
    SbVec2s size;
    const unsigned char * bytes = nullptr;
    SbBool isLSBFirst;
    ASSERT_TRUE(SoMarkerBitmaps::get(c.index, size, bytes, isLSBFirst));
    // The expected bytes set the length read, so a case must list whole bitmaps: 5 bytes at side
    // 5, 9 x 2 = 18 at side 9.
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + c.bytes.size()), c.bytes);
  }
}

TEST(SoMarkerBitmaps, SymmetricShapesAreSymmetric)
{
  const struct {
    int shape;
    bool leftRight, upDown, diagonal;
  } cases[] = {
      {CROSS, true, true, true},
      {PLUS, true, true, true},
      {STAR, true, true, true},
      {MINUS, true, true, false},
      {BAR, true, true, false},
      {Y, true, false, false},
      {CIRCLE_LINE, true, true, true},
      {CIRCLE_LINE + FILLED, true, true, true},
      {SQUARE_LINE, true, true, true},
      {SQUARE_LINE + FILLED, true, true, true},
      {DIAMOND_LINE, true, true, true},
      {DIAMOND_LINE + FILLED, true, true, true},
      {TRIANGLE_LINE, true, false, false},
      {HOURGLASS_LINE, true, true, false},
      {SATELLITE_LINE, true, true, true},
      {PINE_TREE_LINE, true, false, false},
      {CAUTION_LINE + FILLED, true, false, false},
  };
  for (const auto & c : cases) {
    for (int size = 0; size < 3; ++size) {
      const int index = c.shape + 30 * size;
      SCOPED_TRACE(SoMarkerBitmaps::getName(index));
      const Picture rows = builtIn(index);
      // Only true flags are tested. A false one makes no claim, so a shape that happens to be
      // symmetric at one size still passes.
      if (c.leftRight) {
        EXPECT_EQ(mirrored(rows), rows);
      }
      if (c.upDown) {
        EXPECT_EQ(upsideDown(rows), rows);
      }
      if (c.diagonal) {
        EXPECT_EQ(transposed(rows), rows);
      }
    }
  }
  // The slashes mirror each other and are not symmetric themselves.
  EXPECT_EQ(mirrored(builtIn(SLASH)), builtIn(BACKSLASH));
  EXPECT_NE(mirrored(builtIn(SLASH)), builtIn(SLASH));
}

TEST(SoMarkerBitmaps, FilledShapesCoverTheirOutlines)
{
  for (int size = 0; size < 3; ++size) {
    // Outlines have the shape numbers 10 to 19 and their filled forms 20 to 29, in the same order.
    for (int shape = 10; shape < 20; ++shape) {
      const int line = shape + 30 * size;
      SCOPED_TRACE(SoMarkerBitmaps::getName(line));
      const Picture outline = builtIn(line);
      const Picture filled = builtIn(line + FILLED);
      // The loops below index filled with the outline's range, so unequal sizes must stop the test
      // here.
      ASSERT_EQ(outline.size(), filled.size());
      // Counts pixels set only in the filled form; if there are none, both pictures are the same.
      int more = 0;
      for (size_t r = 0; r < outline.size(); ++r) {
        for (size_t c = 0; c < outline.size(); ++c) {
          if (outline[r][c] == 'X') {
            EXPECT_EQ(filled[r][c], 'X') << "row " << r << ", column " << c;
          } else if (filled[r][c] == 'X') {
            ++more;
          }
        }
      }
      EXPECT_GT(more, 0) << "filled is the outline";
    }
  }
}

TEST(SoMarkerBitmaps, NamesCarryShapeAndSize)
{
  const struct {
    int index;
    const char * name;
  } cases[] = {
      {0, "CROSS_5_5"},           {9, "WELL_5_5"},         {10, "CIRCLE_LINE_5_5"},
      {21, "SQUARE_FILLED_5_5"},  {29, "SHIP_FILLED_5_5"}, {30, "CROSS_7_7"},
      {47, "PINE_TREE_LINE_7_7"}, {64, "BACKSLASH_9_9"},   {78, "CAUTION_LINE_9_9"},
      {89, "SHIP_FILLED_9_9"},
  };
  for (const auto & c : cases) EXPECT_STREQ(SoMarkerBitmaps::getName(c.index), c.name);
  // A set drops duplicates, so 90 entries mean that no two markers share a name.
  std::set<std::string> names;
  for (int index = 0; index < 90; ++index) names.insert(SoMarkerBitmaps::getName(index));
  EXPECT_EQ(names.size(), 90u);

  // The indices just before the first and just past the last built-in. getName reports an error
  // for them, unlike get and getMarker, which stay quiet.
  for (int index : {-1, 90}) {
    DebugErrorCapture errors;
    EXPECT_EQ(SoMarkerBitmaps::getName(index), nullptr);
    EXPECT_TRUE(errors.onlyFrom("SoMarkerBitmaps::getName")) << errors.describe();
  }
}

TEST(SoMarkerBitmaps, IndicesWithoutMarkersAnswerFalseQuietly)
{
  // A single capture spans the whole loop, so a report from any of the six calls would fail the
  // count at the end.
  DebugErrorCapture errors;
  SbVec2s size;
  const unsigned char * bytes;
  SbBool isLSBFirst;
  for (int index : {-1, 90, 1000}) {
    EXPECT_FALSE(SoMarkerBitmaps::get(index, size, bytes, isLSBFirst)) << index;
    EXPECT_FALSE(SoMarkerBitmaps::getMarker(index, size, bytes, isLSBFirst)) << index;
  }
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

// A 3 x 2 arrow given top row first, then bottom row first.
const unsigned char arrowTopFirst[2] = {0x40, 0xE0};
// The top three bits of 0x40 are 010 and those of 0xE0 are 111, which gives these two rows.
const Picture arrow = {".X.", "XXX"};

TEST(SoMarkerBitmaps, AddedMarkersComeBackBottomFirst)
{
  // Without flags the bytes are taken as top row first with the left pixel in the high bit. The
  // table keeps them in storage of its own with the rows swapped, so 0x40, 0xE0 comes back as
  // 0xE0, 0x40.
  ASSERT_TRUE(SoMarkerBitmaps::addMarker(100, SbVec2s(3, 2), arrowTopFirst));
  SbVec2s size;
  const unsigned char * bytes = nullptr;
  SbBool isLSBFirst = TRUE;
  ASSERT_TRUE(SoMarkerBitmaps::getMarker(100, size, bytes, isLSBFirst));
  EXPECT_EQ(size, SbVec2s(3, 2));
  EXPECT_FALSE(isLSBFirst);
  EXPECT_NE(bytes, arrowTopFirst);
  EXPECT_EQ(bytes[0], 0xE0);
  EXPECT_EQ(bytes[1], 0x40);
  EXPECT_EQ(SoMarkerBitmaps::getNumDefinedMarkers(), 91);

  // Given bottom first, the rows are kept as they are.
  const unsigned char arrowBottomFirst[2] = {0xE0, 0x40};
  // The two flags say that neither the low bit nor the top row comes first. Adding at an index
  // already in use replaces its marker, so the count stays at 91.
  ASSERT_TRUE(SoMarkerBitmaps::addMarker(100, SbVec2s(3, 2), arrowBottomFirst, FALSE, FALSE));
  EXPECT_EQ(marker(100), arrow);
  EXPECT_EQ(SoMarkerBitmaps::getNumDefinedMarkers(), 91);

  EXPECT_TRUE(SoMarkerBitmaps::removeMarker(100));
  EXPECT_TRUE(marker(100).empty());
  EXPECT_EQ(SoMarkerBitmaps::getNumDefinedMarkers(), 90);
}

TEST(SoMarkerBitmaps, LsbFirstBytesAreKeptWithTheirFlag)
{
  // 12 pixels wide: two bytes a row, the left pixel in the low bit.
  const unsigned char topFirst[4] = {0x01, 0x08, 0xFF, 0x0F};
  // 0x01, 0x08 sets bits 0 and 11, the two ends of the 12 pixel top row, and 0xFF, 0x0F fills the
  // bottom one. Only the rows change places; the bits within each byte stay put, which is why the
  // flag has to come back as TRUE.
  ASSERT_TRUE(SoMarkerBitmaps::addMarker(200, SbVec2s(12, 2), topFirst, TRUE));
  SbVec2s size;
  const unsigned char * bytes = nullptr;
  SbBool isLSBFirst = FALSE;
  ASSERT_TRUE(SoMarkerBitmaps::getMarker(200, size, bytes, isLSBFirst));
  EXPECT_TRUE(isLSBFirst);
  EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4),
            (std::vector<unsigned char>{0xFF, 0x0F, 0x01, 0x08}));
  EXPECT_EQ(marker(200), (Picture{"X..........X", "XXXXXXXXXXXX"}));
  EXPECT_TRUE(SoMarkerBitmaps::removeMarker(200));
}

TEST(SoMarkerBitmaps, AddedMarkerReplacesABuiltInUntilRemoved)
{
  const Picture square = builtIn(SQUARE_LINE + FILLED);
  ASSERT_TRUE(SoMarkerBitmaps::addMarker(SQUARE_LINE + FILLED, SbVec2s(3, 2), arrowTopFirst));
  EXPECT_EQ(marker(SQUARE_LINE + FILLED), arrow);
  EXPECT_EQ(builtIn(SQUARE_LINE + FILLED), square);
  // The index was defined already, so replacing its bitmap does not raise the count.
  EXPECT_EQ(SoMarkerBitmaps::getNumDefinedMarkers(), 90);

  // The first removal takes away only the replacement and brings the built-in bitmap back; the
  // second finds nothing added and fails.
  EXPECT_TRUE(SoMarkerBitmaps::removeMarker(SQUARE_LINE + FILLED));
  EXPECT_EQ(marker(SQUARE_LINE + FILLED), square);
  // The built-in one itself cannot be removed.
  DebugErrorCapture errors;
  EXPECT_FALSE(SoMarkerBitmaps::removeMarker(SQUARE_LINE + FILLED));
  EXPECT_TRUE(errors.onlyFrom("SoMarkerBitmaps::removeMarker")) << errors.describe();
  EXPECT_EQ(marker(SQUARE_LINE + FILLED), square);
}

TEST(SoMarkerBitmaps, BadMarkersAreRefused)
{
  // Each case breaks one rule of addMarker, apart from the negative size, which has both sides
  // wrong. Index 4 is there to show that null bytes do not blank out a built-in.
  const struct {
    const char * what;
    int index;
    SbVec2s size;
    const unsigned char * bytes;
  } cases[] = {
      {"negative index", -2, SbVec2s(3, 2), arrowTopFirst},
      {"no width", 100, SbVec2s(0, 2), arrowTopFirst},
      {"no height", 100, SbVec2s(3, 0), arrowTopFirst},
      {"negative size", 100, SbVec2s(-3, -2), arrowTopFirst},
      {"no bytes", 100, SbVec2s(3, 2), nullptr},
      {"no bytes for a built-in", 4, SbVec2s(3, 2), nullptr},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.what);
    DebugErrorCapture errors;
    EXPECT_FALSE(SoMarkerBitmaps::addMarker(c.index, c.size, c.bytes));
    EXPECT_TRUE(errors.onlyFrom("SoMarkerBitmaps::addMarker")) << errors.describe();
    // A refused call must leave the table as it was, with no entry at 100 and the count unchanged.
    EXPECT_EQ(SoMarkerBitmaps::getNumDefinedMarkers(), 90);
    EXPECT_TRUE(marker(100).empty());
  }
  EXPECT_EQ(marker(4), builtIn(4));

  DebugErrorCapture errors;
  EXPECT_FALSE(SoMarkerBitmaps::removeMarker(100));
  EXPECT_FALSE(SoMarkerBitmaps::removeMarker(-1));
  // One warning for the unused index and one for the negative index.
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 2) << errors.describe();
}

} // namespace
