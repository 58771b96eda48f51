/*
 * Checks SbCubicSpline against values worked out by hand for Catmull-Rom, B-spline and Bezier
 * bases. splineThrough() sets up a curve from one of a few fixed point lists without evaluating
 * it. The spline builds its tables at an evaluation such as getPoint(), and getSegmentLength()
 * only reads them, so tests evaluate once before they ask for a length. Open curves have one
 * segment fewer than points and repeat the end points where a neighbour is missing; closed ones
 * have one segment per point.
 */
#include <lorvex/misc/SbCubicSpline.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// True only if no component is infinite or NaN, as a division by a zero length would make it.
bool
finite(const SbVec3f & v)
{
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

SbCubicSpline
splineThrough(const std::vector<SbVec3f> & points, SbCubicSpline::Type basis, SbBool loop = FALSE)
{
  SbCubicSpline spline;
  spline.setBasisMatrix(basis);
  spline.setLoop(loop);
  spline.setControlPoints(points.data(), int(points.size()));
  return spline;
}

// ROW has gaps of 1, 2 and 3, so its segments differ in length. EVEN has unit gaps, and SQUARE
// lists the corners of a unit square in order.
const std::vector<SbVec3f> ROW = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {6, 0, 0}};
const std::vector<SbVec3f> EVEN = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
const std::vector<SbVec3f> SQUARE = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

TEST(CubicSpline, CatmullRomRunsFromTheFirstToTheLastPointSharingTheRangeByLength)
{
  SbCubicSpline spline = splineThrough(ROW, SbCubicSpline::CATMULL_ROM);
  EXPECT_TRUE(nearVec3(spline.getPoint(0.0f), ROW[0], 1e-6f));
  EXPECT_TRUE(nearVec3(spline.getPoint(1.0f), ROW[3], 1e-5f));

  const float lengths[3] = {spline.getSegmentLength(0), spline.getSegmentLength(1), spline.getSegmentLength(2)};
  const float total = lengths[0] + lengths[1] + lengths[2];
  float local = -1.0f;
  // The range is shared by length, so with lengths near 1, 2 and 3 the borders lie near 1/6 and
  // 1/2. The added 1e-4 steps just past a border, so rounding cannot pick the segment before it.
  EXPECT_EQ(spline.getSegmentInfo(lengths[0] / total + 1e-4f, local), 1);
  EXPECT_NEAR(local, 0.0f, 1e-3f);
  EXPECT_EQ(spline.getSegmentInfo((lengths[0] + lengths[1]) / total + 1e-4f, local), 2);
  // The end of the range belongs to the last segment with a local value of 1, not to a segment 3
  // that does not exist.
  EXPECT_EQ(spline.getSegmentInfo(1.0f, local), 2);
  EXPECT_NEAR(local, 1.0f, 1e-5f);
}

TEST(CubicSpline, BSplineStaysOnTheLineAndStopsShortOfTheEnds)
{
  SbCubicSpline spline = splineThrough(EVEN, SbCubicSpline::B_SPLINE);
  // The basis weighs points by 1/6, 4/6 and 1/6 at a segment's start. With point 0 repeated that
  // is (0 + 4·0 + 1)/6 = 1/6; at the far end it is (2 + 4·3 + 3)/6 = 17/6.
  EXPECT_TRUE(nearVec3(spline.getPoint(0.0f), SbVec3f(1.0f / 6.0f, 0, 0), 1e-6f));
  EXPECT_TRUE(nearVec3(spline.getPoint(1.0f), SbVec3f(17.0f / 6.0f, 0, 0), 1e-5f));
  // A step of 0.125 is exact in binary, so the loop does reach 1.0.
  for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
    const SbVec3f p = spline.getPoint(t);
    EXPECT_EQ(p[1], 0.0f);
    EXPECT_EQ(p[2], 0.0f);
  }
}

TEST(CubicSpline, BezierSegmentsRunFromPointSMinusOneToSPlusTwo)
{
  // Segment 0 repeats point 0, so it starts there; the last ends at the last point.
  SbCubicSpline spline = splineThrough(SQUARE, SbCubicSpline::BEZIER);
  EXPECT_TRUE(nearVec3(spline.getPoint(0.0f), SQUARE[0], 1e-6f));
  // The last of the three segments uses points 1, 2 and 3 and then point 3 again, as there is no
  // point 4.
  EXPECT_TRUE(nearVec3(spline.getPoint(1.0f), SQUARE[3], 1e-5f));
}

TEST(CubicSpline, ParametersAreClampedOnOpenCurvesAndWrappedOnClosedOnes)
{
  SbCubicSpline open = splineThrough(SQUARE, SbCubicSpline::CATMULL_ROM);
  EXPECT_EQ(open.getPoint(-0.5f), open.getPoint(0.0f));
  EXPECT_EQ(open.getPoint(2.0f), open.getPoint(1.0f));

  SbCubicSpline closed = splineThrough(SQUARE, SbCubicSpline::CATMULL_ROM, TRUE);
  // Whole turns drop out: 1.25 becomes 0.25, and -0.25 becomes 0.75.
  EXPECT_TRUE(nearVec3(closed.getPoint(1.25f), closed.getPoint(0.25f), 1e-6f));
  EXPECT_TRUE(nearVec3(closed.getPoint(-0.25f), closed.getPoint(0.75f), 1e-6f));
  // Four segments; the last runs through points 2, 3, 0 and 1 back to the start.
  float local;
  EXPECT_EQ(closed.getSegmentInfo(0.99f, local), 3);
  // Stays just below 1, so that the end of segment 3 is evaluated and not a start reached by
  // wrapping.
  EXPECT_TRUE(nearVec3(closed.getPoint(0.999999f), SQUARE[0], 1e-4f));
}

TEST(CubicSpline, TangentsAreUnitVectors)
{
  for (SbCubicSpline::Type basis : {SbCubicSpline::CATMULL_ROM, SbCubicSpline::B_SPLINE, SbCubicSpline::BEZIER}) {
    SbCubicSpline spline = splineThrough(SQUARE, basis, TRUE);
    for (float t = 0.05f; t < 1.0f; t += 0.1f) EXPECT_NEAR(spline.getTangent(t).length(), 1.0f, 1e-5f) << basis;
  }
  SbCubicSpline line = splineThrough(EVEN, SbCubicSpline::CATMULL_ROM);
  EXPECT_TRUE(nearVec3(line.getTangent(0.5f), SbVec3f(1, 0, 0), 1e-5f));
}

// The middle Catmull-Rom segment of evenly spaced points is the straight unit
// step, measured by 255 of its 256 chords.
TEST(CubicSpline, SegmentLengthIsTheSumOfAllChordsButTheLast)
{
  SbCubicSpline spline = splineThrough(EVEN, SbCubicSpline::CATMULL_ROM);
  spline.getPoint(0.5f);
  EXPECT_NEAR(spline.getSegmentLength(1), 255.0f / 256.0f, 1e-5f);
  // With 4 chords of 1/4 each, leaving out the last gives 3/4.
  SbCubicSpline coarse(4);
  coarse.setBasisMatrix(SbCubicSpline::CATMULL_ROM);
  coarse.setControlPoints(EVEN.data(), 4);
  coarse.getPoint(0.5f);
  EXPECT_NEAR(coarse.getSegmentLength(1), 0.75f, 1e-6f);
}

TEST(CubicSpline, AnEqualBasisOrLoopFlagKeepsTheTables)
{
  SbCubicSpline spline = splineThrough(EVEN, SbCubicSpline::CATMULL_ROM);
  spline.getPoint(0.5f);
  const SbMatrix basis = spline.getBasisMatrix();
  // Basis and loop flag equal what the spline already holds, so neither call may throw the tables
  // away.
  spline.setBasisMatrix(basis);
  spline.setLoop(FALSE);
  const SbVec3f longer[4] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}};
  spline.setControlPoints(longer, 4);
  // Not rebuilt until the next evaluation.
  EXPECT_NEAR(spline.getSegmentLength(1), 255.0f / 256.0f, 1e-5f);
  // This evaluation rebuilds the tables. The points now lie 2 apart, so the middle segment
  // measures 2 · 255/256.
  spline.getPoint(0.5f);
  EXPECT_NEAR(spline.getSegmentLength(1), 2.0f * 255.0f / 256.0f, 1e-5f);
}

// Degenerate control points and tables never built answer defined values
// without reading outside the lists.
TEST(CubicSpline, DegenerateInputGivesFiniteResults)
{
  SbCubicSpline none;
  EXPECT_EQ(none.getPoint(0.5f), SbVec3f(0, 0, 0));
  EXPECT_EQ(none.getTangent(0.5f), SbVec3f(0, 0, 0));
  float local = -1.0f;
  // The local value is written even without points: it goes from -1 to 0.
  EXPECT_EQ(none.getSegmentInfo(0.5f, local), 0);
  EXPECT_EQ(local, 0.0f);
  EXPECT_EQ(none.getSegmentLength(99), 0.0f);
  // A closed curve wraps its indices by the number of points, which is 0 here and must not become
  // a divisor.
  none.setLoop(TRUE);
  EXPECT_EQ(none.getPoint(0.5f), SbVec3f(0, 0, 0));

  const SbVec3f p(1, 2, 3);
  SbCubicSpline single = splineThrough({p}, SbCubicSpline::BEZIER);
  EXPECT_EQ(single.getPoint(0.3f), p);
  // A single point has no direction, so the tangent is the zero vector and not a unit one.
  EXPECT_EQ(single.getTangent(0.3f), SbVec3f(0, 0, 0));

  // All segments have length 0, so sharing the range by length would divide by zero.
  SbCubicSpline same = splineThrough({p, p, p, p}, SbCubicSpline::CATMULL_ROM);
  for (float t : {0.0f, 0.2f, 0.5f, 1.0f}) {
    EXPECT_TRUE(nearVec3(same.getPoint(t), p, 1e-6f)) << t;
    EXPECT_TRUE(finite(same.getTangent(t))) << t;
  }
  // Segment 1 is what an equal share among three segments gives: 0.5 · 3 = 1.5.
  EXPECT_EQ(same.getSegmentInfo(0.5f, local), 1);
  EXPECT_TRUE(std::isfinite(local));

  // All four indices of the segment wrap to the one point, and the weights add up to 1, so the
  // result is the point itself.
  SbCubicSpline closedSingle = splineThrough({p}, SbCubicSpline::B_SPLINE, TRUE);
  EXPECT_TRUE(nearVec3(closedSingle.getPoint(0.7f), p, 1e-6f));
}

} // namespace
