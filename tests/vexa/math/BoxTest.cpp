/*
 * Checks the bounding boxes: axis-aligned ones in floats and shorts, and SbXfBox3f, which pairs a
 * local box with a matrix. Most tests build a small box, change it by extending or transforming
 * it, and compare the corners with values worked out by hand. Empty boxes and NaN points recur
 * because they must neither grow another box nor count as a hit. Tests with rotations share
 * rotationZ, and results that went through a matrix are compared with a tolerance.
 */
#include <Inventor/SbBox2f.h>
#include <Inventor/SbBox2s.h>
#include <Inventor/SbBox3f.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbXfBox3f.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

const float quarterTurn = float(M_PI / 2.0);

// Turns counter-clockwise about z with row vectors, so a quarter turn takes (x, y) to (-y, x). The
// expected corners below follow from that.
SbMatrix
rotationZ(float radians)
{
  SbMatrix m;
  m.setRotate(SbRotation(SbVec3f(0, 0, 1), radians));
  return m;
}

} // namespace

TEST(SbBox3f, StartsEmptyAndGrowsByPointsAndBoxes)
{
  SbBox3f box;
  EXPECT_TRUE(box.isEmpty());
  EXPECT_FALSE(box.hasVolume());
  // The empty box is inverted, with min above max, so the first point added becomes both corners
  // without a special case.
  EXPECT_TRUE(box.getMin() == SbVec3f(FLT_MAX, FLT_MAX, FLT_MAX));
  EXPECT_TRUE(box.getMax() == SbVec3f(-FLT_MAX, -FLT_MAX, -FLT_MAX));
  EXPECT_TRUE(box.getSize() == SbVec3f(0, 0, 0));
  EXPECT_EQ(box.getVolume(), 0.0f);

  box.extendBy(SbVec3f(1, 2, 3));
  EXPECT_FALSE(box.isEmpty());
  EXPECT_FALSE(box.hasVolume());  // a single point
  box.extendBy(SbVec3f(-1, 4, 3));
  box.extendBy(SbVec3f(NAN, 100, 100));  // ignored
  box.extendBy(SbBox3f());               // ignored
  box.extendBy(SbBox3f(0, 0, 0, 0.5f, 0.5f, 5));
  // x comes from the two points (-1 and 1), y from the small box's 0 and the second point's 4, z
  // from the small box (0 to 5). Had the NaN point counted, y and z would reach 100.
  EXPECT_TRUE(box == SbBox3f(-1, 0, 0, 1, 4, 5));
  EXPECT_TRUE(box.hasVolume());
  EXPECT_TRUE(box.getCenter() == SbVec3f(0, 2, 2.5f));
  EXPECT_TRUE(box.getSize() == SbVec3f(2, 4, 5));
  EXPECT_EQ(box.getVolume(), 40.0f);

  float x, y, z;
  box.getOrigin(x, y, z);
  EXPECT_EQ(x + y + z, -1.0f);
  box.getSize(x, y, z);
  EXPECT_EQ(x * y * z, 40.0f);
  SbVec3f lo, hi;
  box.getBounds(lo, hi);
  EXPECT_TRUE(lo == SbVec3f(-1, 0, 0) && hi == SbVec3f(1, 4, 5));

  // The corners are writable in place.
  box.getMax()[2] = 7.0f;
  EXPECT_EQ(box.getMax()[2], 7.0f);
  box.makeEmpty();
  EXPECT_TRUE(box.isEmpty());
  box.setBounds(0, 0, 0, 1, 1, 1);
  EXPECT_TRUE(box.hasVolume());
}

TEST(SbBox3f, IntersectsPointsAndBoxes)
{
  const SbBox3f box(0, 0, 0, 2, 2, 2);
  EXPECT_TRUE(box.intersect(SbVec3f(1, 1, 1)));
  EXPECT_TRUE(box.intersect(SbVec3f(2, 0, 2)));  // on the boundary
  EXPECT_FALSE(box.intersect(SbVec3f(2.01f, 1, 1)));
  EXPECT_FALSE(box.intersect(SbVec3f(NAN, 1, 1)));
  EXPECT_TRUE(box.intersect(SbBox3f(1, 1, 1, 5, 5, 5)));
  EXPECT_TRUE(box.intersect(SbBox3f(2, 2, 2, 3, 3, 3)));  // touching
  EXPECT_FALSE(box.intersect(SbBox3f(0, 3, 0, 1, 4, 1)));
  EXPECT_FALSE(box.intersect(SbBox3f()));
  EXPECT_FALSE(SbBox3f().intersect(SbVec3f(0, 0, 0)));
}

TEST(SbBox3f, TransformBoundsTheMovedCorners)
{
  SbBox3f box(0, 0, 0, 2, 1, 1);
  SbMatrix m = rotationZ(quarterTurn);
  // multRight applies the shift after the rotation. The turn gives x -1..0 and y 0..2, and the
  // shift then moves x to 9..10. In the other order the shift would be rotated too and end up in
  // y.
  m.multRight([] {
    SbMatrix t;
    t.setTranslate(SbVec3f(10, 0, 0));
    return t;
  }());
  box.transform(m);
  EXPECT_TRUE(box.getMin().equals(SbVec3f(9, 0, 0), 1e-10f));
  EXPECT_TRUE(box.getMax().equals(SbVec3f(10, 2, 1), 1e-10f));

  // An empty box stays empty, whatever the matrix.
  SbMatrix scale;
  scale.setScale(-2.0f);
  for (const SbMatrix & any : {m, scale, SbMatrix::identity()}) {
    SbBox3f empty;
    // Multiplying the corners of an empty box by -2 would swap their signs and overflow to
    // infinity, leaving a box that covers everything, so emptiness has to be handled before the
    // arithmetic.
    empty.transform(any);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty == SbBox3f());
  }
}

TEST(SbBox3f, SpanAlongADirection)
{
  const SbBox3f box(-1, 0, 2, 1, 3, 4);
  float lo, hi;
  box.getSpan(SbVec3f(0, 0, 1), lo, hi);
  EXPECT_EQ(lo, 2.0f);
  EXPECT_EQ(hi, 4.0f);
  // The direction is not normalized: the dot products run from -1 + 0 = -1 to 1 + 3 = 4, where a
  // unit vector would give about 2.83 at the top.
  box.getSpan(SbVec3f(1, 1, 0), lo, hi);
  EXPECT_EQ(lo, -1.0f);
  EXPECT_EQ(hi, 4.0f);
  SbBox3f().getSpan(SbVec3f(1, 0, 0), lo, hi);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 0.0f);
}

TEST(SbBox3f, OutsideTestsAgainstTheClipPlanes)
{
  // With the identity as MVP the clip volume is the cube -1..1.
  const SbMatrix mvp = SbMatrix::identity();
  struct Case {
    SbBox3f box;
    SbBool outside;
    int bitsAfter;
  };
  // Bits 1, 2 and 4 select the x, y and z plane pairs. A pair's bit is cleared once the box lies
  // between its planes and stays set while the box crosses one. The pairs go in order and stop at
  // the first miss: the second case fails on x with 7 untouched, the third clears x and fails on
  // y, leaving 6.
  const Case cases[] = {
      {SbBox3f(-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f), FALSE, 0},
      {SbBox3f(2, -0.5f, -0.5f, 3, 0.5f, 0.5f), TRUE, 7},
      {SbBox3f(-0.5f, -3, -0.5f, 0.5f, -2, 0.5f), TRUE, 6},
      {SbBox3f(-2, -0.5f, -0.5f, 2, 0.5f, 0.5f), FALSE, 1},  // straddles x only
      {SbBox3f(), FALSE, 7},
  };
  for (const Case & c : cases) {
    // The bits are both input and output, so they start again at 7 for each case.
    int bits = 7;
    EXPECT_EQ(c.box.outside(mvp, bits), c.outside) << c.box.getMin()[0];
    EXPECT_EQ(bits, c.bitsAfter) << c.box.getMin()[0];
  }
  // Unselected plane pairs are not tested.
  int onlyY = 2;
  // This box misses the volume in x, but only the y pair is selected. It fits there, so bit 2 is
  // cleared and the answer is FALSE.
  EXPECT_FALSE(SbBox3f(2, -0.5f, -0.5f, 3, 0.5f, 0.5f).outside(mvp, onlyY));
  EXPECT_EQ(onlyY, 0);
}

TEST(SbBox2, FloatAndShortBoxes)
{
  SbBox2f f;
  EXPECT_TRUE(f.isEmpty());
  EXPECT_TRUE(f.getSize() == SbVec2f(0, 0));
  // An empty box has zero height, so the ratio is defined as 0 instead of a division by zero.
  EXPECT_EQ(f.getAspectRatio(), 0.0f);
  f.extendBy(SbVec2f(1, 1));
  f.extendBy(SbVec2f(5, 3));
  f.extendBy(SbVec2f(NAN, 9));
  EXPECT_TRUE(f == SbBox2f(1, 1, 5, 3));
  EXPECT_TRUE(f.hasArea());
  EXPECT_EQ(f.getAspectRatio(), 2.0f);
  EXPECT_TRUE(f.getCenter() == SbVec2f(3, 2));
  EXPECT_TRUE(f.intersect(SbVec2f(5, 3)));
  EXPECT_FALSE(f.intersect(SbVec2f(0, 2)));
  EXPECT_TRUE(f.intersect(SbBox2f(4, 0, 9, 1)));
  EXPECT_FALSE(f.intersect(SbBox2f()));
  f.makeEmpty();
  EXPECT_TRUE(f.isEmpty());

  SbBox2s s;
  EXPECT_TRUE(s.isEmpty());
  EXPECT_TRUE(s.getMin() == SbVec2s(SHRT_MAX, SHRT_MAX));
  EXPECT_TRUE(s.getSize() == SbVec2s(0, 0));
  s.extendBy(SbVec2s(-3, 4));
  s.extendBy(SbVec2s(7, -2));
  s.extendBy(SbBox2s());
  short xmin, ymin, xmax, ymax;
  s.getBounds(xmin, ymin, xmax, ymax);
  EXPECT_EQ(xmin, -3);
  EXPECT_EQ(ymin, -2);
  EXPECT_EQ(xmax, 7);
  EXPECT_EQ(ymax, 4);
  EXPECT_TRUE(s.getSize() == SbVec2s(10, 6));
  // The centre of a short box is a float vector, so an odd sum of corners keeps its half.
  EXPECT_TRUE(s.getCenter() == SbVec2f(2.0f, 1.0f));
  EXPECT_TRUE(s.intersect(SbVec2s(7, 4)));
  EXPECT_FALSE(s.intersect(SbVec2s(8, 4)));
  EXPECT_TRUE(s.intersect(SbBox2s(7, 4, 9, 9)));
  EXPECT_FALSE(s.intersect(SbBox2s(8, 4, 9, 9)));
  // The widest box saturates its size instead of wrapping around.
  const SbBox2s widest(SHRT_MIN, 0, SHRT_MAX, 1);
  // The true width is 32767 + 32768 = 65535, which does not fit in a short.
  EXPECT_EQ(widest.getSize()[0], SHRT_MAX);
}

TEST(SbXfBox3f, KeepsALocalBoxAndItsTransformation)
{
  SbXfBox3f box(SbVec3f(0, 0, 0), SbVec3f(2, 1, 1));
  box.setTransform(rotationZ(quarterTurn));
  EXPECT_TRUE((box.getTransform() * box.getInverse()).equals(SbMatrix::identity(), 1e-6f));
  // getCenter answers in world space: the local centre (1, 0.5, 0.5) turns to (-0.5, 1, 0.5).
  // getMin and getMax stay local.
  EXPECT_TRUE(box.getCenter().equals(SbVec3f(-0.5f, 1, 0.5f), 1e-10f));
  EXPECT_NEAR(box.getVolume(), 2.0f, 1e-5f);

  const SbBox3f world = box.project();
  EXPECT_TRUE(world.getMin().equals(SbVec3f(-1, 0, 0), 1e-10f));
  EXPECT_TRUE(world.getMax().equals(SbVec3f(0, 2, 1), 1e-10f));

  // World-space points go into the local box.
  EXPECT_TRUE(box.intersect(SbVec3f(-0.5f, 1.5f, 0.5f)));
  // The inverse turn takes (0.5, 1.5) to (1.5, -0.5), which is below the local y range of 0 to 1.
  EXPECT_FALSE(box.intersect(SbVec3f(0.5f, 1.5f, 0.5f)));
  box.extendBy(SbVec3f(-1, 3, 0));
  // The world point (-1, 3, 0) is (3, 1, 0) in local space.
  EXPECT_TRUE(box.getMax().equals(SbVec3f(3, 1, 1), 1e-10f));  // local bounds grew along local x

  float lo, hi;
  box.getSpan(SbVec3f(0, 1, 0), lo, hi);
  EXPECT_NEAR(lo, 0.0f, 1e-6f);
  EXPECT_NEAR(hi, 3.0f, 1e-6f);

  SbMatrix shift;
  shift.setTranslate(SbVec3f(0, 0, 10));
  // The shift is added after the existing rotation, so the box now lies between z = 10 and z = 11.
  box.transform(shift);
  EXPECT_NEAR(box.project().getMin()[2], 10.0f, 1e-6f);
  EXPECT_TRUE(box.intersect(SbBox3f(-5, -5, 10.5f, 5, 5, 11)));
  EXPECT_FALSE(box.intersect(SbBox3f(-5, -5, 0, 5, 5, 1)));
}

TEST(SbXfBox3f, ExtendingKeepsTheTighterSpace)
{
  // An empty box takes over what it is extended by.
  SbXfBox3f empty;
  EXPECT_TRUE(empty.isEmpty());
  SbXfBox3f rotated(SbVec3f(0, 0, 0), SbVec3f(4, 1, 1));
  rotated.setTransform(rotationZ(0.5f));
  empty.extendBy(rotated);
  // The matrix is taken over along with the bounds. Keeping the identity would store the larger
  // projected box instead.
  EXPECT_TRUE(empty == rotated);
  empty.extendBy(SbXfBox3f());
  EXPECT_TRUE(empty == rotated);

  // A box inside the rotated box's space keeps it tight.
  SbXfBox3f inner(SbVec3f(1, 0, 0), SbVec3f(6, 1, 1));
  inner.setTransform(rotationZ(0.5f));
  rotated.extendBy(inner);
  EXPECT_TRUE(rotated.getTransform() == rotationZ(0.5f));
  EXPECT_TRUE(rotated.getMax().equals(SbVec3f(6, 1, 1), 1e-9f));
  // In the shared rotated space the union is 6 x 1 x 1. An axis-aligned box around the same shape
  // would have a volume of about 21.6.
  EXPECT_NEAR(rotated.getVolume(), 6.0f, 1e-4f);

  // An axis-aligned box into an empty one comes with the identity.
  SbXfBox3f fromPlain;
  fromPlain.extendBy(SbBox3f(0, 0, 0, 1, 1, 1));
  EXPECT_TRUE(fromPlain.getTransform() == SbMatrix::identity());
  EXPECT_TRUE(fromPlain.project() == SbBox3f(0, 0, 0, 1, 1, 1));

  SbXfBox3f still;
  still.transform(rotationZ(1.0f));
  EXPECT_TRUE(still.isEmpty());
  EXPECT_TRUE(still.project().isEmpty());
}
