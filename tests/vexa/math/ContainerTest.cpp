/*
 * Checks a point container and an image class through their public calls. The tree tests take the
 * index returned by addPoint and follow it through lookups, duplicates, removal and clearing. The
 * image tests follow a pixel buffer through copies, in-place writes, zero-filled allocation and
 * rejected sizes. Each test builds its own objects, so the order of the tests does not matter.
 * Where messages are checked, a capture object is created before the calls that post them.
 */
#include <support/DebugErrorCapture.h>

#include <Inventor/SbBSPTree.h>
#include <Inventor/SbImage.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(SbBSPTree, AddsDistinctPointsInInsertionOrder)
{
  SbBSPTree tree;
  int tagA = 0, tagB = 0;
  EXPECT_EQ(tree.addPoint(SbVec3f(1, 2, 3), &tagA), 0);
  EXPECT_EQ(tree.addPoint(SbVec3f(4, 5, 6)), 1);
  EXPECT_EQ(tree.addPoint(SbVec3f(1, 2, 3), &tagB), 0);  // already there: data kept
  // Floats just above 3 are about 2.4e-7 apart, so this is the very next float after 3. It gets
  // its own index because points are matched exactly, without a tolerance.
  EXPECT_EQ(tree.addPoint(SbVec3f(1, 2, 3.0000002f)), 2);
  EXPECT_EQ(tree.numPoints(), 3);
  EXPECT_EQ(tree.getUserData(0), &tagA);
  tree.setUserData(1, &tagB);
  EXPECT_EQ(tree.getUserData(1), &tagB);
  EXPECT_EQ(tree.findPoint(SbVec3f(4, 5, 6)), 1);
  EXPECT_EQ(tree.findPoint(SbVec3f(4, 5, 7)), -1);
  const SbVec3f * array = tree.getPointsArrayPtr();
  EXPECT_TRUE(array[0] == SbVec3f(1, 2, 3) && array[1] == SbVec3f(4, 5, 6) && array[2] == SbVec3f(1, 2, 3.0000002f));
  SbVec3f p;
  tree.getPoint(1, p);
  EXPECT_TRUE(p == SbVec3f(4, 5, 6));

  tree.clear();
  EXPECT_EQ(tree.numPoints(), 0);
  EXPECT_EQ(tree.findPoint(SbVec3f(1, 2, 3)), -1);
  // Numbering starts again at 0 after clear(); the same point had index 1 before.
  EXPECT_EQ(tree.addPoint(SbVec3f(4, 5, 6)), 0);
}

TEST(SbBSPTree, NegativeZeroIsZeroAndNaNMatchesNothing)
{
  SbBSPTree tree;
  EXPECT_EQ(tree.addPoint(SbVec3f(0.0f, -0.0f, 1.0f)), 0);
  // -0.0f equals 0.0f although the bits differ, so a lookup that hashed or compared raw bytes
  // would return 1 here.
  EXPECT_EQ(tree.addPoint(SbVec3f(-0.0f, 0.0f, 1.0f)), 0);
  EXPECT_EQ(tree.findPoint(SbVec3f(0.0f, 0.0f, 1.0f)), 0);
  EXPECT_EQ(tree.findPoint(SbVec3f(-0.0f, -0.0f, 1.0f)), 0);

  const SbVec3f withNaN(NAN, 0.0f, 1.0f);
  // NaN is unequal even to itself, so adding the same vector twice makes two entries. Neither can
  // be found or removed by value, but an index still reaches them.
  EXPECT_EQ(tree.addPoint(withNaN), 1);
  EXPECT_EQ(tree.addPoint(withNaN), 2);
  EXPECT_EQ(tree.findPoint(withNaN), -1);
  EXPECT_EQ(tree.numPoints(), 3);
  EXPECT_TRUE(std::isnan(tree.getPoint(2)[0]));
  EXPECT_EQ(tree.removePoint(withNaN), -1);
}

TEST(SbBSPTree, RemovingMovesTheLastPointIntoTheGap)
{
  SbBSPTree tree;
  for (int i = 0; i < 4; ++i) tree.addPoint(SbVec3f(float(i), 0, 0));
  // The points x = 0 to 3 have indices 0 to 3. Removing x = 1 moves x = 3 from index 3 to 1, so an
  // index kept for the last point goes stale.
  EXPECT_EQ(tree.removePoint(SbVec3f(1, 0, 0)), 1);
  EXPECT_EQ(tree.numPoints(), 3);
  EXPECT_TRUE(tree.getPoint(1) == SbVec3f(3, 0, 0));
  EXPECT_EQ(tree.findPoint(SbVec3f(3, 0, 0)), 1);
  EXPECT_EQ(tree.findPoint(SbVec3f(1, 0, 0)), -1);
  // The order is now x = 0, 3, 2, so index 2 is the end and nothing has to move.
  tree.removePoint(2);  // the last one
  EXPECT_EQ(tree.numPoints(), 2);
  EXPECT_EQ(tree.findPoint(SbVec3f(2, 0, 0)), -1);
  EXPECT_EQ(tree.addPoint(SbVec3f(1, 0, 0)), 2);
}

TEST(SbBSPTree, IndicesOutOfRangeGiveAMessage)
{
  DebugErrorCapture errors;
  SbBSPTree tree;
  tree.addPoint(SbVec3f(1, 1, 1));
  // With one point stored, 0 is the single valid index, and 1 is the first one past the end. Each
  // of the four bad calls here posts one message and changes nothing.
  EXPECT_TRUE(tree.getPoint(1) == SbVec3f(0, 0, 0));
  EXPECT_EQ(tree.getUserData(-1), nullptr);
  tree.setUserData(7, &errors);
  tree.removePoint(3);
  EXPECT_EQ(tree.numPoints(), 1);
  EXPECT_EQ(errors.count(), 4);
}

TEST(SbImage, HoldsDeepCopiesOfItsPixels)
{
  const unsigned char rgb[2 * 3 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  SbImage image(rgb, SbVec2s(2, 3), 3);
  ASSERT_TRUE(image.hasData());
  EXPECT_TRUE(image.getSize() == SbVec2s(2, 3));
  SbVec2s size;
  int bpp = 0;
  unsigned char * bytes = image.getValue(size, bpp);
  ASSERT_NE(bytes, nullptr);
  EXPECT_NE(bytes, rgb);
  EXPECT_EQ(bpp, 3);
  EXPECT_EQ(std::memcmp(bytes, rgb, sizeof(rgb)), 0);

  SbImage copy(image);
  SbImage assigned;
  assigned = image;
  EXPECT_TRUE(copy == image && assigned == image);
  // Pixels are writable in place and belong to one image only.
  bytes[0] = 99;
  EXPECT_FALSE(copy == image);
  EXPECT_EQ(copy.getValue(size, bpp)[0], 1);
  EXPECT_TRUE(copy == assigned);

  // Setting an image from its own pixels works.
  image.setValue(SbVec2s(1, 2), 3, image.getValue(size, bpp));
  // The new 1 x 2 image takes the first 6 bytes of the old buffer, which begins with the 99
  // written above. Releasing the old storage before copying would lose them.
  EXPECT_EQ(image.getValue(size, bpp)[0], 99);
  EXPECT_TRUE(size == SbVec2s(1, 2));
}

TEST(SbImage, NullPixelsAllocateZeroedStorage)
{
  SbImage atlas;
  EXPECT_FALSE(atlas.hasData());
  // Values other than the expected ones show that getValue writes zeros even when it returns null.
  SbVec2s size(7, 7);
  int bpp = 7;
  EXPECT_EQ(atlas.getValue(size, bpp), nullptr);
  EXPECT_TRUE(size == SbVec2s(0, 0));
  EXPECT_EQ(bpp, 0);

  atlas.setValue(SbVec2s(16, 8), 1, NULL);
  unsigned char * bytes = atlas.getValue(size, bpp);
  ASSERT_NE(bytes, nullptr);
  int sum = 0;
  // Unsigned bytes cannot cancel out, so a sum of 0 means that all 128 are 0.
  for (int i = 0; i < 16 * 8; ++i) sum += bytes[i];
  EXPECT_EQ(sum, 0);
  bytes[16 * 8 - 1] = 255;  // the last byte is in bounds
  EXPECT_EQ(atlas.getValue(size, bpp)[127], 255);

  // A zero width leaves nothing to store, but the size is kept as given, unlike the rejected sizes
  // in the next test.
  atlas.setValue(SbVec2s(0, 4), 2, NULL);
  EXPECT_FALSE(atlas.hasData());
  EXPECT_TRUE(atlas.getSize() == SbVec2s(0, 4));
  EXPECT_EQ(atlas.getValue(size, bpp), nullptr);
}

TEST(SbImage, BadInputEmptiesTheImageWithAMessage)
{
  struct Case {
    SbVec2s size;
    int bpp;
  };
  // A negative width, a pixel size just below and just above 1 to 4, and a size whose byte count,
  // 32767 * 32767 * 4 = 4294705156, does not fit a signed 32-bit integer.
  const Case cases[] = {{SbVec2s(-1, 4), 1}, {SbVec2s(4, 4), 0}, {SbVec2s(4, 4), 5}, {SbVec2s(32767, 32767), 4}};
  for (const Case & c : cases) {
    DebugErrorCapture errors;
    // Starting with pixels shows that the failed call drops them.
    SbImage image(NULL, SbVec2s(2, 2), 4);
    image.setValue(c.size, c.bpp, NULL);
    EXPECT_TRUE(errors.onlyFrom("SbImage::setValue"));
    EXPECT_FALSE(image.hasData());
    EXPECT_TRUE(image.getSize() == SbVec2s(0, 0));
  }

  DebugErrorCapture errors;
  SbImage image(NULL, SbVec2s(2, 2), 4);
  EXPECT_FALSE(image.readFile("texture.png"));
  EXPECT_TRUE(errors.onlyFrom("SbImage::readFile"));
  EXPECT_NE(errors.lastMessage().find("texture.png"), std::string::npos);
  EXPECT_TRUE(image.hasData());  // unchanged
}
