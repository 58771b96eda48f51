/*
 * Checks how a viewport, kept as fractions of its window, turns into whole pixels and back. The
 * tests set a window and a viewport, change one of them and read both forms again, since the two
 * must agree after each change. Bad sizes are raised to one pixel and bad scale factors are
 * refused, each with a report that an error capture counts.
 */
#include <support/DebugErrorCapture.h>

#include <Inventor/SbViewportRegion.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(SbViewportRegion, DefaultsToAFilledHundredPixelWindow)
{
  const SbViewportRegion vp;
  EXPECT_TRUE(vp.getWindowSize() == SbVec2s(100, 100));
  EXPECT_TRUE(vp.getViewportOrigin() == SbVec2f(0, 0));
  EXPECT_TRUE(vp.getViewportSize() == SbVec2f(1, 1));
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(100, 100));
  EXPECT_EQ(vp.getPixelsPerInch(), 72.0f);
  EXPECT_EQ(vp.getPixelsPerPoint(), 1.0f);
  EXPECT_TRUE(SbViewportRegion(SbVec2s(100, 100)) == vp);
}

TEST(SbViewportRegion, NormalisedViewportFollowsTheWindow)
{
  SbViewportRegion vp(400, 200);
  vp.setViewport(SbVec2f(0.25f, 0.5f), SbVec2f(0.5f, 0.5f));
  EXPECT_TRUE(vp.getViewportOriginPixels() == SbVec2s(100, 100));
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(200, 100));  // width first
  EXPECT_FLOAT_EQ(vp.getViewportAspectRatio(), 2.0f);
  // Only the window changes; the fractions stay and the pixels follow: 0.25 * 800 = 200 and 0.5 *
  // 600 = 300.
  vp.setWindowSize(SbVec2s(800, 600));
  EXPECT_TRUE(vp.getViewportOriginPixels() == SbVec2s(200, 300));
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(400, 300));

  vp.setViewportPixels(SbVec2s(10, 20), SbVec2s(300, 150));
  EXPECT_TRUE(vp.getViewportOriginPixels() == SbVec2s(10, 20));
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(300, 150));
  EXPECT_FLOAT_EQ(vp.getViewportSize()[0], 300.0f / 800.0f);
  EXPECT_FLOAT_EQ(vp.getViewportOrigin()[1], 20.0f / 600.0f);
  // Fractions that floats cannot hold still give the requested pixels.
  vp.setWindowSize(300, 700);
  // 100/300 and 233/700 are inexact as floats. If a product fell just under 233, cutting off its
  // fraction would lose a pixel.
  vp.setViewportPixels(1, 1, 100, 233);
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(100, 233));
  vp.setWindowSize(600, 1400);
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(200, 466));

  SbViewportRegion other(vp);
  EXPECT_TRUE(other == vp);
  other.setPixelsPerInch(96.0f);
  // Equality covers the resolution too, not just the window and the viewport.
  EXPECT_FALSE(other == vp);
  EXPECT_FLOAT_EQ(other.getPixelsPerPoint(), 96.0f / 72.0f);
}

TEST(SbViewportRegion, SizesNeverFallBelowOnePixel)
{
  DebugErrorCapture errors;
  SbViewportRegion vp(0, -5);
  EXPECT_TRUE(vp.getWindowSize() == SbVec2s(1, 1));
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(1, 1));
  // Two bad sizes in one call make a single report.
  EXPECT_EQ(errors.count(), 1);

  vp.setWindowSize(200, 100);
  struct Case {
    float width, height;
  };
  // The last case is positive but still too small: 0.001 * 200 is 0.2 pixels, so it is raised to 1
  // and the stored width becomes 1/200.
  const Case cases[] = {{0.0f, 0.5f}, {-1.0f, -1.0f}, {NAN, 0.5f}, {0.001f, 1.0f}};
  for (const Case & c : cases) {
    vp.setViewport(0.0f, 0.0f, c.width, c.height);
    const SbVec2s pixels = vp.getViewportSizePixels();
    EXPECT_GE(pixels[0], 1);
    EXPECT_GE(pixels[1], 1);
    EXPECT_TRUE(std::isfinite(vp.getViewportAspectRatio()));
    // The normalised size agrees with the pixels it was raised to.
    EXPECT_FLOAT_EQ(vp.getViewportSize()[0] * 200.0f, float(pixels[0]));
  }
  vp.setViewportPixels(5, 5, 0, -3);
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(1, 1));
  // One report from the constructor, four from the cases and one from setViewportPixels.
  EXPECT_EQ(errors.count(), 6);
}

TEST(SbViewportRegion, ScalingKeepsTheCentre)
{
  SbViewportRegion vp(200, 200);
  vp.setViewport(0.25f, 0.25f, 0.5f, 0.5f);
  vp.scaleWidth(2.0f);
  EXPECT_TRUE(vp.getViewportOrigin() == SbVec2f(0.0f, 0.25f));
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(200, 100));
  vp.scaleHeight(0.5f);
  // Height 0.5 becomes 0.25 around the centre 0.5, so the origin is 0.375, which is 75 of 200
  // pixels.
  EXPECT_TRUE(vp.getViewportOriginPixels() == SbVec2s(0, 75));
  EXPECT_TRUE(vp.getViewportSizePixels() == SbVec2s(200, 50));
  // Shrinking far below a pixel stops at one.
  vp.scaleHeight(1e-6f);
  EXPECT_EQ(vp.getViewportSizePixels()[1], 1);

  DebugErrorCapture errors;
  const SbViewportRegion before = vp;
  vp.scaleWidth(0.0f);
  vp.scaleHeight(-2.0f);
  vp.setPixelsPerInch(0.0f);
  EXPECT_EQ(errors.count(), 3);
  // The comparison includes the resolution, so it also shows that setPixelsPerInch kept the old
  // value.
  EXPECT_TRUE(vp == before);
}
