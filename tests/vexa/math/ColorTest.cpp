/*
 * Checks colour conversions: floats to and from packed 32-bit values, and RGB to and from HSV.
 * Packed values hold red in the highest byte, then green, blue and alpha. SbColor works with
 * transparency, so the alpha byte is one minus it, while SbColor4f stores alpha directly. Most
 * tests convert one way, compare with known numbers, and then convert back.
 */
#include <Inventor/SbColor.h>
#include <Inventor/SbColor4f.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(SbColor, PackedValueRoundsAndClampsEachChannel)
{
  struct Case {
    SbColor color;
    float transparency;
    uint32_t packed;
  };
  // Channels are scaled by 255 and rounded: 0.99 gives 252.45, so 0xfc. A NaN channel becomes 0,
  // and a NaN transparency gives alpha 0.
  const Case cases[] = {
      {SbColor(1.0f, 0.0f, 0.0f), 0.0f, 0xff0000ffu},
      {SbColor(0.0f, 1.0f, 0.5f), 0.5f, 0x00ff8080u},  // 127.5 rounds up
      {SbColor(0.2f, 0.4f, 0.6f), 1.0f, 0x33669900u},
      {SbColor(1.5f, -0.5f, 0.99f), -1.0f, 0xff00fcffu},  // out of range clamps
      {SbColor(NAN, 0.0f, 0.0f), NAN, 0x00000000u},
  };
  for (const Case & c : cases) EXPECT_EQ(c.color.getPackedValue(c.transparency), c.packed) << std::hex << c.packed;
  EXPECT_EQ(SbColor(1.0f, 1.0f, 1.0f).getPackedValue(), 0xffffffffu);
}

TEST(SbColor, SetPackedValueGivesChannelsAndTransparency)
{
  SbColor c;
  float transparency = -1.0f;
  c.setPackedValue(0xff8000c0u, transparency);
  EXPECT_FLOAT_EQ(c[0], 1.0f);
  EXPECT_FLOAT_EQ(c[1], 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c[2], 0.0f);
  // The alpha byte 0xc0 is 192, so the transparency is 63 / 255, about 0.247.
  EXPECT_FLOAT_EQ(transparency, 1.0f - 192.0f / 255.0f);
  EXPECT_EQ(c.getPackedValue(transparency), 0xff8000c0u);
}

TEST(SbColor, HSVConversionsMatchKnownColoursAndRoundTrip)
{
  struct Case {
    float h, s, v;
    SbColor rgb;
  };
  // Hue is a fraction of a full turn, so green is at 1/3 and blue at 2/3. Grey has no hue of its
  // own and must report 0, as the last row expects.
  const Case cases[] = {
      {0.0f, 1.0f, 1.0f, SbColor(1, 0, 0)},           {1.0f / 3.0f, 1.0f, 1.0f, SbColor(0, 1, 0)},
      {2.0f / 3.0f, 1.0f, 0.5f, SbColor(0, 0, 0.5f)}, {1.0f / 6.0f, 1.0f, 1.0f, SbColor(1, 1, 0)},
      {0.5f, 0.5f, 1.0f, SbColor(0.5f, 1, 1)},        {5.0f / 6.0f, 1.0f, 1.0f, SbColor(1, 0, 1)},
      {0.0f, 0.0f, 0.25f, SbColor(0.25f, 0.25f, 0.25f)},
  };
  for (const Case & c : cases) {
    SbColor rgb;
    rgb.setHSVValue(c.h, c.s, c.v);
    EXPECT_TRUE(rgb.equals(c.rgb, 1e-10f)) << c.h << " " << c.s << " " << c.v;
    float hsv[3];
    rgb.getHSVValue(hsv);
    EXPECT_NEAR(hsv[0], c.h, 1e-6f);
    EXPECT_NEAR(hsv[1], c.s, 1e-6f);
    EXPECT_NEAR(hsv[2], c.v, 1e-6f);
  }
  // An arbitrary colour survives the round trip through HSV.
  const SbColor orange(0.9f, 0.45f, 0.1f);
  float h, s, v;
  orange.getHSVValue(h, s, v);
  const float hsv[3] = {h, s, v};
  EXPECT_TRUE(SbColor().setHSVValue(hsv).equals(orange, 1e-12f));
}

TEST(SbColor, HSVInputOutsideTheRangeWrapsOrClamps)
{
  EXPECT_TRUE(SbColor().setHSVValue(1.0f, 1.0f, 1.0f) == SbColor(1, 0, 0));
  // Hue wraps by whole turns: -2/3 + 1 = 1/3, which is green. Saturation and value clamp to 1
  // instead, and NaN counts as 0, so the NaN case is white.
  EXPECT_TRUE(SbColor().setHSVValue(-2.0f / 3.0f, 1.0f, 1.0f).equals(SbColor(0, 1, 0), 1e-10f));
  EXPECT_TRUE(SbColor().setHSVValue(0.0f, 2.0f, 3.0f) == SbColor(1, 0, 0));
  EXPECT_TRUE(SbColor().setHSVValue(NAN, NAN, 1.0f) == SbColor(1, 1, 1));
  float h, s, v;
  SbColor(0, 0, 0).getHSVValue(h, s, v);
  // Black has a maximum channel of 0, so the saturation must not be computed by dividing by it.
  EXPECT_EQ(h + s + v, 0.0f);
}

TEST(SbColor4f, CombinesColourAndAlpha)
{
  const SbColor4f c(SbColor(1.0f, 0.5f, 0.0f), 0.25f);
  // The alpha is 0.25 * 255 = 63.75, which rounds to 64, or 0x40.
  EXPECT_EQ(c.getPackedValue(), 0xff800040u);
  EXPECT_TRUE(c.getRGB() == SbColor(1.0f, 0.5f, 0.0f));
  EXPECT_EQ(c[3], 0.25f);
  EXPECT_EQ(c.getAlpha(), 0.25f);
  // Scaling covers alpha too and does not clamp, so red may reach 2.
  EXPECT_TRUE(c * 2.0f == SbColor4f(2.0f, 1.0f, 0.0f, 0.5f));
  EXPECT_TRUE(SbColor4f().getPackedValue() == 0x000000ffu);

  SbColor4f d;
  d.setPackedValue(0x336699ccu);
  EXPECT_EQ(d.getPackedValue(), 0x336699ccu);
  EXPECT_FLOAT_EQ(d.getAlpha(), 0.8f);
  d.setRGB(SbColor(0, 0, 1));
  // setRGB leaves alpha alone, so the last byte is still 0xcc from the packed value.
  EXPECT_EQ(d.getPackedValue(), 0x0000ffccu);
  d.setValue(0.0f, 1.0f, 0.0f, 1.0f);
  EXPECT_EQ(d.getPackedValue(), 0x00ff00ffu);
}
