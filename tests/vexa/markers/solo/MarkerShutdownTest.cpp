/*
 * Takes SoDB through a stop and a restart to check that a marker added at a free index disappears
 * and a replaced built-in gets its own bitmap back. SoDB has to be running on entry.
 */
#include <Inventor/SoDB.h>
#include <Inventor/misc/SoMarkerBitmaps.h>

#include <gtest/gtest.h>

namespace {

bool
hasMarker(int index)
{
  SbVec2s size;
  const unsigned char * bytes;
  SbBool isLSBFirst;
  return SoMarkerBitmaps::getMarker(index, size, bytes, isLSBFirst);
}

TEST(MarkerShutdown, FinishForgetsAddedMarkersAndKeepsTheBuiltIns)
{
  const unsigned char bar[3] = {0x80, 0x80, 0x80};
  ASSERT_TRUE(SoMarkerBitmaps::addMarker(120, SbVec2s(1, 3), bar));
  // Index 7 is already a built-in, so its size afterwards, 5 by 5 rather than 1 by 3, tells which
  // bitmap survived.
  ASSERT_TRUE(SoMarkerBitmaps::addMarker(7, SbVec2s(1, 3), bar));

  SoDB::finish();
  SoDB::init();
  EXPECT_FALSE(hasMarker(120));
  EXPECT_EQ(SoMarkerBitmaps::getNumDefinedMarkers(), 90);
  SbVec2s size;
  const unsigned char * bytes;
  SbBool isLSBFirst;
  ASSERT_TRUE(SoMarkerBitmaps::getMarker(7, size, bytes, isLSBFirst));
  EXPECT_EQ(size, SbVec2s(5, 5));

  // Markers added after the restart are forgotten by the next finish too.
  ASSERT_TRUE(SoMarkerBitmaps::addMarker(120, SbVec2s(1, 3), bar));
  SoDB::finish();
  SoDB::init();
  EXPECT_FALSE(hasMarker(120));
}

} // namespace
