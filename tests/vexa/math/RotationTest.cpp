/*
 * Checks rotations held as unit quaternions with the scalar part last. The tests convert between
 * axis and angle, pairs of directions, matrices and quaternions, and compare what comes back. As
 * with row-vector matrices, the left factor of a product acts first. operator== wants the same
 * four numbers, while equals() also accepts q and -q, which turn vectors alike. Vector results are
 * compared by squared distance, so 1e-12f allows an error of 1e-6.
 */
#include <Inventor/SbMatrix.h>
#include <Inventor/SbRotation.h>
#include <Inventor/SbVec3f.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float pi = float(M_PI);

SbVec3f
rotated(const SbRotation & r, const SbVec3f & v)
{
  SbVec3f out;
  r.multVec(v, out);
  return out;
}

// Compares the squared length with 1, which saves the root; 1e-6 on the square is about 5e-7 on
// the length.
bool
isUnit(const SbRotation & r)
{
  const float * q = r.getValue();
  return std::fabs(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3] - 1.0f) < 1e-6f;
}

} // namespace

TEST(SbRotation, QuarterTurnAboutYTakesMinusZToMinusX)
{
  // A positive angle turns counter-clockwise seen from the tip of the axis: z goes to x, and so -z
  // to -x.
  const SbRotation r(SbVec3f(0, 1, 0), pi / 2);
  EXPECT_TRUE(rotated(r, SbVec3f(0, 0, -1)).equals(SbVec3f(-1, 0, 0), 1e-12f));
  // The matrix form agrees with multVec.
  SbMatrix m;
  r.getValue(m);
  SbVec3f viaMatrix;
  m.multVecMatrix(SbVec3f(0, 0, -1), viaMatrix);
  EXPECT_TRUE(viaMatrix.equals(SbVec3f(-1, 0, 0), 1e-12f));
}

TEST(SbRotation, ProductAppliesTheLeftRotationFirst)
{
  const SbRotation a(SbVec3f(0, 0, 1), pi / 2);  // x to y
  const SbRotation b(SbVec3f(1, 0, 0), pi / 2);  // y to z
  // The first factor takes x to y and the second takes y to z. In the other order, the turn about
  // x leaves x alone and the turn about z then takes it to y.
  EXPECT_TRUE(rotated(a * b, SbVec3f(1, 0, 0)).equals(SbVec3f(0, 0, 1), 1e-12f));
  EXPECT_TRUE(rotated(b * a, SbVec3f(1, 0, 0)).equals(SbVec3f(0, 1, 0), 1e-12f));
  // The matrix of a product is the product of the matrices, in the same order.
  SbMatrix ma, mb, mab;
  a.getValue(ma);
  b.getValue(mb);
  (a * b).getValue(mab);
  EXPECT_TRUE(mab.equals(ma * mb, 1e-6f));
  SbRotation c = a;
  c *= b;
  EXPECT_TRUE(c == a * b);
}

TEST(SbRotation, AxisAngleRoundTripNormalisesTheAxis)
{
  const SbRotation r(SbVec3f(0, 0, 5), 1.25f);
  SbVec3f axis;
  float angle;
  r.getValue(axis, angle);
  EXPECT_TRUE(axis.equals(SbVec3f(0, 0, 1), 1e-12f));
  EXPECT_NEAR(angle, 1.25f, 1e-6f);
  EXPECT_TRUE(isUnit(r));

  float q0, q1, q2, q3;
  r.getValue(q0, q1, q2, q3);
  // A quaternion holds half the angle: 1.25 / 2 = 0.625. The axis length of 5 must not enter here.
  EXPECT_NEAR(q2, std::sin(0.625f), 1e-6f);
  EXPECT_NEAR(q3, std::cos(0.625f), 1e-6f);

  // The identity has no axis of its own, so the z axis is returned with angle 0.
  SbRotation::identity().getValue(axis, angle);
  EXPECT_TRUE(axis == SbVec3f(0, 0, 1));
  EXPECT_EQ(angle, 0.0f);
}

TEST(SbRotation, DegenerateInputGivesTheIdentity)
{
  // A zero axis, a zero quaternion, a NaN angle and a direction without length define no rotation.
  // Dividing by their length, or carrying the NaN on, would spoil each later product.
  EXPECT_TRUE(SbRotation(SbVec3f(0, 0, 0), 1.0f) == SbRotation::identity());
  EXPECT_TRUE(SbRotation(0, 0, 0, 0) == SbRotation::identity());
  EXPECT_TRUE(SbRotation(SbVec3f(1, 0, 0), NAN) == SbRotation::identity());
  EXPECT_TRUE(SbRotation(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0)) == SbRotation::identity());
  // A quaternion is normalised on the way in.
  const float q[4] = {0, 0, 0, 2};
  EXPECT_TRUE(SbRotation(q) == SbRotation::identity());
}

TEST(SbRotation, FromToTakesTheFirstDirectionToTheSecond)
{
  struct Case {
    SbVec3f from, to;
  };
  const Case cases[] = {
      {SbVec3f(1, 0, 0), SbVec3f(0, 1, 0)},    {SbVec3f(0, 0, 2), SbVec3f(0, 3, 3)},
      {SbVec3f(1, 2, 3), SbVec3f(-3, 1, 0.5f)}, {SbVec3f(1, 1, 1), SbVec3f(1, 1, 1)},
      // Opposite directions: a half turn about some perpendicular axis.
      {SbVec3f(1, 0, 0), SbVec3f(-1, 0, 0)},   {SbVec3f(0, 0, 1), SbVec3f(0, 0, -4)},
      {SbVec3f(1, 2, 3), SbVec3f(-1, -2, -3)}, {SbVec3f(0, -1, 0), SbVec3f(0, 1, 0)},
  };
  for (const Case & c : cases) {
    const SbRotation r(c.from, c.to);
    SbVec3f expected = c.to;
    expected.normalize();
    // A rotation keeps lengths, while the two vectors of a case may differ in length, so both
    // sides are normalised before comparing.
    SbVec3f image = rotated(r, c.from);
    image.normalize();
    EXPECT_TRUE(image.equals(expected, 1e-10f)) << c.from[0] << " " << c.from[1] << " " << c.from[2];
    EXPECT_TRUE(isUnit(r));
    // Holds for opposite vectors only: equal directions give a positive dot product, others a
    // nonzero cross product. The exact comparison with 0 works because these small whole numbers
    // multiply without rounding. The axis is free, so just its right angle to the source is
    // checked.
    if (c.from.dot(c.to) < 0.0f && c.from.cross(c.to).length() == 0.0f) {
      SbVec3f axis;
      float angle;
      r.getValue(axis, angle);
      EXPECT_NEAR(angle, pi, 1e-6f);
      EXPECT_NEAR(axis.dot(c.from), 0.0f, 1e-6f);
    }
  }
}

TEST(SbRotation, MatrixRoundTrip)
{
  // Angles near a half turn bring the scalar part close to 0 and the matrix trace close to -1,
  // where a conversion based on the trace alone would divide by almost nothing.
  const SbRotation rotations[] = {
      SbRotation(SbVec3f(1, 2, 3), 0.4f), SbRotation(SbVec3f(0, 1, 0), pi), SbRotation(SbVec3f(1, 0, 0), -3.0f),
      SbRotation(SbVec3f(1, 1, 0), 2.9f), SbRotation(SbVec3f(0, 0, 1), pi), SbRotation(),
  };
  for (const SbRotation & r : rotations) {
    SbMatrix m;
    r.getValue(m);
    EXPECT_TRUE(SbRotation(m).equals(r, 1e-10f));
    // A scale applied before the rotation does not disturb it.
    SbMatrix scaled;
    scaled.setScale(SbVec3f(2, 3, 0.5f));
    // With the scale on the left, the rows of the rotation are multiplied by 2, 3 and 0.5 but stay
    // perpendicular, so normalising them recovers it. On the right, the scale would skew them.
    EXPECT_TRUE(SbRotation(scaled * m).equals(r, 1e-10f));
  }
}

TEST(SbRotation, InverseAndEquality)
{
  const SbRotation r(SbVec3f(1, 1, 0), 0.8f);
  EXPECT_TRUE((r * r.inverse()).equals(SbRotation::identity(), 1e-12f));
  SbRotation s = r;
  s.invert();
  EXPECT_TRUE(s == r.inverse());
  EXPECT_TRUE(rotated(r.inverse(), rotated(r, SbVec3f(3, 4, 5))).equals(SbVec3f(3, 4, 5), 1e-9f));
  // q and -q are the same rotation.
  const float * q = r.getValue();
  EXPECT_TRUE(r.equals(SbRotation(-q[0], -q[1], -q[2], -q[3]), 1e-12f));
  EXPECT_FALSE(r == SbRotation(-q[0], -q[1], -q[2], -q[3]));
  // An angle difference of 0.1 puts the quaternions about 0.05 apart, or 0.0025 squared, well
  // above the tolerance.
  EXPECT_FALSE(r.equals(SbRotation(SbVec3f(1, 1, 0), 0.9f), 1e-4f));
  EXPECT_TRUE(r != SbRotation::identity());
}

TEST(SbRotation, ScaleAngleKeepsTheAxis)
{
  SbRotation r(SbVec3f(0, 1, 0), 1.2f);
  // The angle is multiplied, 1.2 * 0.25 = 0.3; a factor of 0 gives the identity.
  r.scaleAngle(0.25f);
  EXPECT_TRUE(r.equals(SbRotation(SbVec3f(0, 1, 0), 0.3f), 1e-12f));
  r.scaleAngle(0.0f);
  EXPECT_TRUE(r.equals(SbRotation::identity(), 1e-12f));
}

TEST(SbRotation, SlerpFollowsTheShorterArc)
{
  const SbRotation a(SbVec3f(0, 0, 1), 0.0f);
  const SbRotation b(SbVec3f(0, 0, 1), pi / 2);
  EXPECT_TRUE(SbRotation::slerp(a, b, 0.0f).equals(a, 1e-12f));
  EXPECT_TRUE(SbRotation::slerp(a, b, 1.0f).equals(b, 1e-12f));
  EXPECT_TRUE(SbRotation::slerp(a, b, 0.5f).equals(SbRotation(SbVec3f(0, 0, 1), pi / 4), 1e-12f));

  // 350 degrees is -10 degrees the short way: halfway from 0 is -5, not 175.
  const SbRotation far(SbVec3f(0, 0, 1), 350.0f * pi / 180.0f);
  // Half of 350 degrees is 175, so the scalar part of this quaternion is about -0.996 and its dot
  // product with the identity is negative. One of the two must be negated to get the short way.
  const SbRotation half = SbRotation::slerp(a, far, 0.5f);
  EXPECT_TRUE(half.equals(SbRotation(SbVec3f(0, 0, 1), -5.0f * pi / 180.0f), 1e-10f));
  EXPECT_TRUE(rotated(half, SbVec3f(1, 0, 0)).equals(SbVec3f(std::cos(0.0872665f), -std::sin(0.0872665f), 0), 1e-10f));

  // Nearly equal rotations interpolate without dividing by a vanishing sine.
  const SbRotation c(SbVec3f(1, 0, 0), 1e-7f);
  // The cosine of 5e-8 rounds to 1 in float, so the angle between the two can come out as 0, and
  // dividing by its sine would give NaN.
  const SbRotation mid = SbRotation::slerp(a, c, 0.5f);
  EXPECT_TRUE(isUnit(mid));
  EXPECT_TRUE(mid.equals(a, 1e-12f));
}
