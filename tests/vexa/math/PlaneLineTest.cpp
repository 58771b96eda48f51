/*
 * Checks planes and lines: construction, distances, intersections and transformation. A plane
 * keeps a unit normal n and a signed distance d, so its points satisfy n . p = d, and its half
 * space is the side that n points to, with the plane included. A line is infinite, is built from
 * two points and has a unit direction. Parallel or degenerate input is answered with false or a
 * zero distance. Vector tolerances are squared, so 1e-10f allows an error of 1e-5.
 */
#include <Inventor/SbLine.h>
#include <Inventor/SbMatrix.h>
#include <Inventor/SbPlane.h>
#include <Inventor/SbRotation.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(SbPlane, ConstructionsGiveAUnitNormalAndTheDistance)
{
  // The normal is brought to unit length, but the distance is taken as given and not rescaled with
  // it.
  const SbPlane byNormal(SbVec3f(0, 0, 2), 3.0f);
  EXPECT_TRUE(byNormal.getNormal() == SbVec3f(0, 0, 1));
  EXPECT_EQ(byNormal.getDistanceFromOrigin(), 3.0f);

  // Counter-clockwise points seen from the normal's side.
  const SbPlane byPoints(SbVec3f(0, 0, 1), SbVec3f(1, 0, 1), SbVec3f(0, 1, 1));
  // The edges from the first point are (1, 0, 0) and (0, 1, 0), and their cross product is (0, 0,
  // 1). Swapping two points would flip the normal.
  EXPECT_TRUE(byPoints.getNormal() == SbVec3f(0, 0, 1));
  EXPECT_FLOAT_EQ(byPoints.getDistanceFromOrigin(), 1.0f);

  const SbPlane byPoint(SbVec3f(-3, 0, 0), SbVec3f(2, 5, 5));
  EXPECT_TRUE(byPoint.getNormal() == SbVec3f(-1, 0, 0));
  // The distance is n . p = (-1, 0, 0) . (2, 5, 5) = -2, negative because the plane lies against
  // its normal as seen from the origin.
  EXPECT_FLOAT_EQ(byPoint.getDistanceFromOrigin(), -2.0f);

  // The signed distance is n . p - d: 0 + 2 = 2 at the origin and -4 + 2 = -2 at x = 4.
  EXPECT_FLOAT_EQ(byPoint.getDistance(SbVec3f(0, 0, 0)), 2.0f);
  EXPECT_FLOAT_EQ(byPoint.getDistance(SbVec3f(4, 0, 0)), -2.0f);
  EXPECT_TRUE(byPoint.isInHalfSpace(SbVec3f(2, 9, 9)));  // on the plane counts
  EXPECT_FALSE(byPoint.isInHalfSpace(SbVec3f(2.1f, 0, 0)));
  EXPECT_TRUE(SbPlane(SbVec3f(0, 0, 1), 1.0f) == byPoints);
}

TEST(SbPlane, ZeroNormalIsHarmless)
{
  const SbPlane planes[] = {
      SbPlane(SbVec3f(0, 0, 0), 5.0f),
      SbPlane(SbVec3f(0, 0, 0), SbVec3f(1, 1, 1), SbVec3f(2, 2, 2)),  // collinear
      SbPlane(SbVec3f(0, 0, 0), SbVec3f(3, 3, 3)),
  };
  // Taken by value, because offset and transform change the plane.
  for (SbPlane p : planes) {
    // The 5 given to the first plane is dropped with its normal; otherwise this would be -5 and no
    // point would be in the half space.
    EXPECT_EQ(p.getDistance(SbVec3f(7, -8, 9)), 0.0f);
    EXPECT_TRUE(p.isInHalfSpace(SbVec3f(7, -8, 9)));
    SbVec3f hit;
    EXPECT_FALSE(p.intersect(SbLine(SbVec3f(0, 0, 0), SbVec3f(1, 2, 3)), hit));
    p.offset(4.0f);
    p.transform(SbMatrix::identity());
    EXPECT_EQ(p.getDistance(SbVec3f(1, 2, 3)), 0.0f);
  }
}

TEST(SbPlane, IntersectsLinesUnlessParallel)
{
  const SbPlane floor(SbVec3f(0, 1, 0), 2.0f);
  SbVec3f hit;
  ASSERT_TRUE(floor.intersect(SbLine(SbVec3f(1, 5, 1), SbVec3f(2, 4, 1)), hit));
  // The line falls by 1 for each step of 1 in x, so it goes from y = 5 to y = 2 in three steps, at
  // x = 4.
  EXPECT_TRUE(hit.equals(SbVec3f(4, 2, 1), 1e-10f));
  // The line is infinite: the hit may lie behind its first point.
  ASSERT_TRUE(floor.intersect(SbLine(SbVec3f(0, 0, 0), SbVec3f(0, -1, 0)), hit));
  EXPECT_TRUE(hit.equals(SbVec3f(0, 2, 0), 1e-12f));
  hit.setValue(9, 9, 9);
  EXPECT_FALSE(floor.intersect(SbLine(SbVec3f(0, 0, 0), SbVec3f(1, 0, 1)), hit));
  // A parallel line leaves the output as it was.
  EXPECT_TRUE(hit == SbVec3f(9, 9, 9));

  SbLine meet;
  ASSERT_TRUE(floor.intersect(SbPlane(SbVec3f(1, 0, 0), 3.0f), meet));
  // Many points could describe the common line; the one nearest the origin is expected. Its
  // direction may have either sign, hence the fabs.
  EXPECT_TRUE(meet.getPosition().equals(SbVec3f(3, 2, 0), 1e-10f));
  EXPECT_NEAR(std::fabs(meet.getDirection()[2]), 1.0f, 1e-6f);
  EXPECT_FALSE(floor.intersect(SbPlane(SbVec3f(0, -2, 0), 1.0f), meet));
}

TEST(SbPlane, TransformUsesTheInverseTransposeForTheNormal)
{
  // x + y = 0 scaled by 2 along x becomes x + 2y = 0.
  SbPlane diagonal(SbVec3f(1, 1, 0), 0.0f);
  SbMatrix stretch;
  stretch.setScale(SbVec3f(2, 1, 1));
  diagonal.transform(stretch);
  SbVec3f expected(1, 2, 0);
  expected.normalize();
  // The normal (1, 1, 0) is divided by the scale to (0.5, 1, 0), which is parallel to (1, 2, 0).
  // Mapping it like a direction would give (2, 1, 0).
  EXPECT_TRUE(diagonal.getNormal().equals(expected, 1e-12f));
  EXPECT_NEAR(diagonal.getDistance(SbVec3f(2, -1, 7)), 0.0f, 1e-6f);

  // Translation and rotation move the distance with the plane.
  SbPlane floor(SbVec3f(0, 1, 0), 1.0f);
  SbMatrix m;
  m.setTransform(SbVec3f(0, 0, 5), SbRotation(SbVec3f(1, 0, 0), float(M_PI / 2)), SbVec3f(3, 3, 3));
  floor.transform(m);
  EXPECT_TRUE(floor.getNormal().equals(SbVec3f(0, 0, 1), 1e-12f));
  // Scaling takes y = 1 to y = 3, the quarter turn about x makes that z = 3, and the translation
  // adds 5.
  EXPECT_NEAR(floor.getDistanceFromOrigin(), 8.0f, 1e-5f);

  SbPlane moved(SbVec3f(0, 0, 1), 1.0f);
  moved.offset(2.5f);
  EXPECT_FLOAT_EQ(moved.getDistanceFromOrigin(), 3.5f);
}

TEST(SbLine, DirectionIsUnitAndClosestPointsProject)
{
  const SbLine line(SbVec3f(1, 1, 0), SbVec3f(1, 5, 0));
  EXPECT_TRUE(line.getPosition() == SbVec3f(1, 1, 0));
  EXPECT_TRUE(line.getDirection() == SbVec3f(0, 1, 0));
  // The projection onto the direction is -3 - 1 = -4, so the closest point may lie behind the
  // first one.
  EXPECT_TRUE(line.getClosestPoint(SbVec3f(7, -3, 2)) == SbVec3f(1, -3, 0));

  const SbLine degenerate(SbVec3f(2, 2, 2), SbVec3f(2, 2, 2));
  EXPECT_TRUE(degenerate.getDirection() == SbVec3f(0, 0, 0));
  EXPECT_TRUE(degenerate.getClosestPoint(SbVec3f(5, 5, 5)) == SbVec3f(2, 2, 2));
}

TEST(SbLine, ClosestPointsOfTwoLines)
{
  const SbLine a(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0));
  const SbLine b(SbVec3f(3, -1, 2), SbVec3f(3, 1, 2));
  SbVec3f onA, onB;
  ASSERT_TRUE(a.getClosestPoints(b, onA, onB));
  // One line runs along x, the other along y at x = 3 and z = 2, so the shortest link is 2 long
  // and parallel to z.
  EXPECT_TRUE(onA.equals(SbVec3f(3, 0, 0), 1e-12f));
  EXPECT_TRUE(onB.equals(SbVec3f(3, 0, 2), 1e-12f));

  // Opposite directions are parallel too, and no single closest pair exists.
  const SbLine parallel(SbVec3f(0, 1, 0), SbVec3f(-4, 1, 0));
  EXPECT_FALSE(a.getClosestPoints(parallel, onA, onB));
  EXPECT_FALSE(a.getClosestPoints(SbLine(SbVec3f(1, 1, 1), SbVec3f(1, 1, 1)), onA, onB));
}
