/*
 * Checks the two jobs of the layout: turning bytes into character codes, and placing glyphs on
 * lines. Decoding is tested on its own; layoutBitmaps is then run on string fields, and the lines
 * it makes are read for glyphs, pens and baselines. The justification test takes a left-aligned
 * layout as the reference for the centred and right-aligned ones.
 */
#include <Inventor/fields/SoMFString.h>
#include <Inventor/misc/SoTextLayout.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(TextLayout, DecodesUtf8AndTakesOtherBytesAsLatin1)
{
  struct Case {
    const char * text;
    std::vector<unsigned int> codes;
  };
  // In the first row C3 A9 gives 3 * 64 + 41 = 233, which is E9. Where a sequence is not valid its
  // bytes come out as their own values, so C3 before x yields C3 and then 78.
  const Case cases[] = {
      {"a\xC3\xA9", {0x61, 0xE9}},
      {"\xE2\x82\xAC!", {0x20AC, 0x21}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xFF", {0xFF}},
      {"\xC3", {0xC3}},  // cut short at the end
      {"\xC3x", {0xC3, 0x78}},  // no continuation
      {"\xC0\x80", {0xC0, 0x80}},  // overlong
      {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},  // a surrogate
      {"", {}},
  };
  for (const Case & c : cases) {
    std::vector<unsigned int> codes;
    SoTextLayout::decode(c.text, codes);
    EXPECT_EQ(codes, c.codes) << c.text;
  }
}

TEST(TextLayout, LinesCountCharactersNotBytes)
{
  SoMFString strings;
  strings.set1Value(0, "\xC3\xA9t\xC3\xA9");
  strings.set1Value(1, "");
  SoTextLayout layout;
  layout.layoutBitmaps(strings, "defaultFont", 12.0f, 1.0f, SoTextLayout::LEFT);
  ASSERT_EQ(layout.getNumLines(), 2);
  const SoTextLayout::Line & line = layout.getLine(0);
  ASSERT_EQ(line.glyphs.size(), 3u);
  // The string has five bytes but three characters, so the last glyph has index 2 and not its byte
  // offset 3.
  EXPECT_EQ(line.glyphs[2].character, 2);
  EXPECT_GT(line.glyphs[2].pen[0], line.glyphs[1].pen[0]);
  EXPECT_TRUE(layout.getLine(1).glyphs.empty());
  EXPECT_LT(layout.getLine(1).baseline, 0.0f);
}

TEST(TextLayout, JustifiedBitmapLinesKeepTheirGlyphSpacing)
{
  SoMFString strings;
  strings.set1Value(0, "Wilt");
  strings.set1Value(1, "WiltW");
  SoTextLayout left;
  left.layoutBitmaps(strings, "defaultFont", 13.0f, 1.25f, SoTextLayout::LEFT);
  for (const int justification : {SoTextLayout::CENTER, SoTextLayout::RIGHT}) {
    SoTextLayout moved;
    moved.layoutBitmaps(strings, "defaultFont", 13.0f, 1.25f, justification);
    for (int l = 0; l < 2; ++l) {
      const auto & from = left.getLine(l).glyphs;
      const auto & to = moved.getLine(l).glyphs;
      ASSERT_EQ(from.size(), to.size());
      // The first glyph sets the shift for its line. The others must match it exactly, which
      // rounding glyphs one at a time after justifying could break.
      const float shift = to[0].pen[0] - from[0].pen[0];
      EXPECT_EQ(shift, std::round(shift)) << justification;
      for (size_t g = 0; g < from.size(); ++g) {
        EXPECT_EQ(to[g].pen[0] - from[g].pen[0], shift) << justification << " line " << l << " glyph " << g;
        EXPECT_EQ(to[g].pen[1], std::round(to[g].pen[1]));
      }
    }
  }
}

} // namespace
