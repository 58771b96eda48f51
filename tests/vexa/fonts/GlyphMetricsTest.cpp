/*
 * Checks the kerning between two glyphs and the ascent, descent and line height of a face at a
 * given size. Kerning is asked of the later glyph with the earlier one as argument, and it is zero
 * unless both share face, size and kind. The face metrics are compared with each other across
 * sizes and with real bitmaps, whose edges must stay within them. Unusable sizes must fall back to
 * the default size with a warning.
 */
#include "HeldGlyph.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GlyphKerning, IsTheFacesKerningOfThePairPreviousThenThis)
{
  HeldGlyph a(bitmapGlyph('A', 16));
  HeldGlyph v(bitmapGlyph('V', 16));
  HeldGlyph t(bitmapGlyph('T', 16));
  HeldGlyph o(bitmapGlyph('o', 16));
  // This is the pair "AV". The negative x moves the V closer to the A.
  EXPECT_LT(v->getKerning(*a)[0], 0.0f);
  EXPECT_EQ(v->getKerning(*a)[1], 0.0f);
  // "To" is kerned, "oT" is not: the argument is the glyph before.
  EXPECT_LT(o->getKerning(*t)[0], 0.0f);
  EXPECT_EQ(t->getKerning(*o), SbVec2f(0, 0));
  EXPECT_EQ(o->getKerning(*o), SbVec2f(0, 0));
}

TEST(GlyphKerning, PairsAcrossFacesSizesAndKindsAreNotKerned)
{
  HeldGlyph a16(bitmapGlyph('A', 16));
  HeldGlyph v20(bitmapGlyph('V', 20));
  HeldGlyph vSerif(bitmapGlyph('V', 16, 0.0f, "DejaVu Serif"));
  HeldGlyph aOutline(SoGlyph::getGlyph('A', "defaultFont"));
  HeldGlyph v16(bitmapGlyph('V', 16));
  // The three checks each change one thing: the size, the face, and bitmap against outline.
  EXPECT_EQ(v20->getKerning(*a16), SbVec2f(0, 0));
  EXPECT_EQ(vSerif->getKerning(*a16), SbVec2f(0, 0));
  EXPECT_EQ(v16->getKerning(*aOutline), SbVec2f(0, 0));
}

TEST(GlyphKerning, TurnsWithTheGlyphs)
{
  const float quarter = float(M_PI / 2);
  HeldGlyph t(bitmapGlyph('T', 16));
  HeldGlyph o(bitmapGlyph('o', 16));
  HeldGlyph tTurned(bitmapGlyph('T', 16, quarter));
  HeldGlyph oTurned(bitmapGlyph('o', 16, quarter));
  const SbVec2f turned = oTurned->getKerning(*tTurned);
  EXPECT_NEAR(turned[0], 0.0f, 1e-5f);
  // The kerning turns like an advance: (k, 0) becomes (0, k) after a quarter turn.
  EXPECT_NEAR(turned[1], o->getKerning(*t)[0], 1e-5f);
}

TEST(GlyphMetrics, FaceMetricsScaleWithTheSize)
{
  const float ascent = SoGlyph::getAscent("defaultFont", 16);
  const float descent = SoGlyph::getDescent("defaultFont", 16);
  const float lineHeight = SoGlyph::getLineHeight("defaultFont", 16);
  EXPECT_GT(ascent, 10.0f);
  EXPECT_LT(ascent, 16.0f);
  EXPECT_GT(descent, 2.0f);
  EXPECT_LT(descent, 6.0f);
  EXPECT_GE(lineHeight, ascent + descent - 1e-4f);
  // The metrics scale without rounding to whole pixels, so doubling the size doubles them.
  EXPECT_FLOAT_EQ(SoGlyph::getAscent("defaultFont", 32), 2 * ascent);
  EXPECT_FLOAT_EQ(SoGlyph::getLineHeight("defaultFont", 1), lineHeight / 16);
  // Size 0 stands for the default size of 10 and gives no warning of its own in this comparison.
  EXPECT_FLOAT_EQ(SoGlyph::getDescent("defaultFont", 0), SoGlyph::getDescent("defaultFont", 10));

  // The tallest letters reach up to the ascent and the deepest down to the descent.
  HeldGlyph tall(bitmapGlyph('l', 16));
  HeldGlyph deep(bitmapGlyph('g', 16));
  SbVec2s size, pos;
  ASSERT_NE(tall->getBitmap(size, pos), nullptr);
  EXPECT_LE(pos[1], std::ceil(ascent));
  ASSERT_NE(deep->getBitmap(size, pos), nullptr);
  // This is the depth below the baseline: 15 rows with the top at 12 reach 3 pixels down. The
  // limit is rounded up because bitmaps end on whole pixels.
  EXPECT_LE(size[1] - pos[1], std::ceil(descent));
}

TEST(GlyphMetrics, InvalidSizesTakeTheDefaultWithAWarning)
{
  // The expected value is fetched before the capture starts, so the messages counted below come
  // from the invalid sizes.
  const float ascent = SoGlyph::getAscent("defaultFont", 10);
  DebugErrorCapture messages;
  EXPECT_FLOAT_EQ(SoGlyph::getAscent("defaultFont", -4), ascent);
  EXPECT_FLOAT_EQ(SoGlyph::getAscent("defaultFont", std::nanf("")), ascent);
  EXPECT_FLOAT_EQ(SoGlyph::getLineHeight("defaultFont", INFINITY),
                  SoGlyph::getLineHeight("defaultFont", 10));
  ASSERT_EQ(messages.count(), 3) << messages.describe();
  EXPECT_EQ(messages.messages()[0].source, "SoGlyph::getAscent");
  EXPECT_EQ(messages.messages()[2].source, "SoGlyph::getLineHeight");
}

} // namespace
