/*
 * Checks where lines meet spheres and infinite cylinders. The first result is the point met first
 * along the line's direction, and the form of intersect with one output returns that point. A miss
 * returns false, and the sphere tests preset the outputs to show that they are left alone.
 * Negative radii, lines without direction and lines parallel to a cylinder's axis count as misses,
 * while a sphere of radius 0 can still be hit through its centre.
 */
#include <Inventor/SbBox3f.h>
#include <Inventor/SbCylinder.h>
#include <Inventor/SbLine.h>
#include <Inventor/SbSphere.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool
isFinite(const SbVec3f & v)
{
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

} // namespace

TEST(SbSphere, IntersectsLinesThroughTangentAndMiss)
{
  const SbSphere sphere(SbVec3f(0, 0, 0), 1.0f);
  SbVec3f enter, exit;
  ASSERT_TRUE(sphere.intersect(SbLine(SbVec3f(-5, 0, 0), SbVec3f(5, 0, 0)), enter, exit));
  EXPECT_TRUE(enter.equals(SbVec3f(-1, 0, 0), 1e-12f));
  EXPECT_TRUE(exit.equals(SbVec3f(1, 0, 0), 1e-12f));
  // The line's direction decides which point comes first.
  ASSERT_TRUE(sphere.intersect(SbLine(SbVec3f(5, 0, 0), SbVec3f(-5, 0, 0)), enter, exit));
  EXPECT_TRUE(enter.equals(SbVec3f(1, 0, 0), 1e-12f));

  ASSERT_TRUE(sphere.intersect(SbLine(SbVec3f(-5, 1, 0), SbVec3f(5, 1, 0)), enter, exit));
  // The distance to the centre equals the radius, so half the chord is 0 and both points are
  // exactly the same.
  EXPECT_TRUE(enter == exit);
  EXPECT_TRUE(enter.equals(SbVec3f(0, 1, 0), 1e-12f));

  SbVec3f hit(9, 9, 9);
  EXPECT_FALSE(sphere.intersect(SbLine(SbVec3f(-5, 1.01f, 0), SbVec3f(5, 1.01f, 0)), hit));
  // At a distance of 1.01 the line misses by a hair, and the preset value must survive.
  EXPECT_TRUE(hit == SbVec3f(9, 9, 9));
  ASSERT_TRUE(SbSphere(SbVec3f(0, 0, 10), 2.0f).intersect(SbLine(SbVec3f(0, 0, 0), SbVec3f(0, 0, 1)), hit));
  // The near side is at 10 - 2 = 8; the far one at 12 is not reported.
  EXPECT_TRUE(hit.equals(SbVec3f(0, 0, 8), 1e-12f));
}

TEST(SbSphere, DegenerateSpheresAndLinesGiveNoNaN)
{
  SbVec3f enter(7, 7, 7), exit(7, 7, 7);
  // A zero radius is met only by lines through its centre.
  const SbSphere point(SbVec3f(1, 2, 3), 0.0f);
  ASSERT_TRUE(point.intersect(SbLine(SbVec3f(1, 2, 0), SbVec3f(1, 2, 5)), enter, exit));
  EXPECT_TRUE(enter == SbVec3f(1, 2, 3) && exit == SbVec3f(1, 2, 3));
  EXPECT_FALSE(point.intersect(SbLine(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0)), enter, exit));
  // Inside means closer than the radius, and a distance of 0 is not less than 0.
  EXPECT_FALSE(point.pointInside(SbVec3f(1, 2, 3)));

  // The hit above overwrote both points. Only enter is preset again, so it is compared with 7
  // below, while exit just has to be finite.
  enter.setValue(7, 7, 7);
  const SbSphere negative(SbVec3f(0, 0, 0), -1.0f);
  EXPECT_FALSE(negative.intersect(SbLine(SbVec3f(-5, 0, 0), SbVec3f(5, 0, 0)), enter, exit));
  EXPECT_FALSE(negative.pointInside(SbVec3f(0, 0, 0)));
  // Comparisons with NaN are false, so a test that rejects when the distance is greater than the
  // radius would let this sphere through.
  EXPECT_FALSE(SbSphere(SbVec3f(0, 0, 0), NAN).intersect(SbLine(SbVec3f(-5, 0, 0), SbVec3f(5, 0, 0)), enter, exit));
  // A line without direction meets nothing.
  EXPECT_FALSE(SbSphere().intersect(SbLine(SbVec3f(0, 0, 0), SbVec3f(0, 0, 0)), enter, exit));
  EXPECT_TRUE(enter == SbVec3f(7, 7, 7));
  EXPECT_TRUE(isFinite(exit));
}

TEST(SbSphere, CircumscribesBoxesAndTellsInsideFromOutside)
{
  SbSphere sphere;
  EXPECT_EQ(sphere.getRadius(), 1.0f);
  sphere.circumscribe(SbBox3f(0, 0, 0, 2, 4, 4));
  EXPECT_TRUE(sphere.getCenter() == SbVec3f(1, 2, 2));
  // Half the diagonal of the box: sqrt(4 + 16 + 16) / 2 = 3.
  EXPECT_FLOAT_EQ(sphere.getRadius(), 3.0f);
  EXPECT_TRUE(sphere.pointInside(SbVec3f(1, 2, 4.9f)));
  EXPECT_FALSE(sphere.pointInside(SbVec3f(1, 2, 5)));  // the surface is not inside
  // An empty box has no middle or extent, so the result must be a zero radius and a centre that is
  // still finite.
  sphere.circumscribe(SbBox3f());
  EXPECT_EQ(sphere.getRadius(), 0.0f);
  EXPECT_TRUE(isFinite(sphere.getCenter()));

  sphere.setValue(SbVec3f(1, 1, 1), 2.0f);
  sphere.setCenter(SbVec3f(0, 0, 0));
  sphere.setRadius(0.5f);
  EXPECT_TRUE(sphere.getCenter() == SbVec3f(0, 0, 0));
  EXPECT_EQ(sphere.getRadius(), 0.5f);
}

TEST(SbCylinder, IntersectsLinesAcrossTheAxis)
{
  const SbCylinder cylinder(SbLine(SbVec3f(0, 0, 0), SbVec3f(0, 1, 0)), 2.0f);
  SbVec3f enter, exit;
  ASSERT_TRUE(cylinder.intersect(SbLine(SbVec3f(-10, 3, 0), SbVec3f(10, 3, 0)), enter, exit));
  // The height y = 3 does not matter, since the cylinder has no caps and extends along its whole
  // axis.
  EXPECT_TRUE(enter.equals(SbVec3f(-2, 3, 0), 1e-12f));
  EXPECT_TRUE(exit.equals(SbVec3f(2, 3, 0), 1e-12f));

  // A slanted line meets the infinite surface where its distance to the axis is the radius.
  ASSERT_TRUE(cylinder.intersect(SbLine(SbVec3f(-4, -4, 0), SbVec3f(4, 4, 0)), enter, exit));
  // Only the part across the axis counts. Along this diagonal x and y are equal, so x = -2 is
  // reached at y = -2, which is about 2.83 from the origin.
  EXPECT_TRUE(enter.equals(SbVec3f(-2, -2, 0), 1e-10f));
  EXPECT_TRUE(exit.equals(SbVec3f(2, 2, 0), 1e-10f));

  SbVec3f hit;
  ASSERT_TRUE(cylinder.intersect(SbLine(SbVec3f(5, 0, 2), SbVec3f(4, 0, 2)), hit));
  EXPECT_TRUE(hit.equals(SbVec3f(0, 0, 2), 1e-12f));  // tangent
  EXPECT_FALSE(cylinder.intersect(SbLine(SbVec3f(5, 0, 0), SbVec3f(5, 1, 0)), hit));  // parallel
  // A line along the axis keeps its distance to it, so it has no point of entry or exit even when
  // it runs inside.
  EXPECT_FALSE(cylinder.intersect(SbLine(SbVec3f(1, 0, 0), SbVec3f(1, 1, 0)), hit));  // parallel, inside
  EXPECT_FALSE(cylinder.intersect(SbLine(SbVec3f(-5, 0, 3), SbVec3f(5, 0, 3)), hit));
  // A negative radius misses even when the line crosses the axis, and so does a cylinder whose
  // axis has no direction.
  EXPECT_FALSE(SbCylinder(cylinder.getAxis(), -1.0f).intersect(SbLine(SbVec3f(-5, 0, 0), SbVec3f(5, 0, 0)), hit));
  EXPECT_FALSE(SbCylinder(SbLine(SbVec3f(0, 0, 0), SbVec3f(0, 0, 0)), 1.0f)
                   .intersect(SbLine(SbVec3f(-5, 0, 0), SbVec3f(5, 0, 0)), hit));

  SbCylinder moved;
  // The default cylinder has radius 1 about the y axis.
  EXPECT_EQ(moved.getRadius(), 1.0f);
  EXPECT_TRUE(moved.getAxis().getDirection() == SbVec3f(0, 1, 0));
  moved.setAxis(SbLine(SbVec3f(3, 0, 0), SbVec3f(3, 0, 1)));
  moved.setRadius(0.5f);
  ASSERT_TRUE(moved.intersect(SbLine(SbVec3f(0, 0, 5), SbVec3f(1, 0, 5)), enter, exit));
  // The axis now runs along z at x = 3, so the line along x enters at 3 - 0.5 = 2.5.
  EXPECT_TRUE(enter.equals(SbVec3f(2.5f, 0, 5), 1e-10f));
}
