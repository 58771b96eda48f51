/*
 * Checks the vectors of two, three and four components in float, double and short. operator==
 * compares components exactly, while equals() takes a squared distance and serves where rounding
 * is expected. Zero divisors get their own answers: normalize leaves a zero vector as it is and
 * returns 0, division refuses with a message and keeps the value, and getReal with w = 0 returns
 * x, y and z undivided. Vectors of short round and stop at the limits of their range and do not
 * wrap around.
 */
#include <support/DebugErrorCapture.h>

#include <Inventor/SbPlane.h>
#include <Inventor/SbVec2d.h>
#include <Inventor/SbVec2f.h>
#include <Inventor/SbVec2s.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/SbVec3f.h>
#include <Inventor/SbVec4d.h>
#include <Inventor/SbVec4f.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

TEST(SbVec, NormalizeReturnsOldLengthAndKeepsZeroVectorsZero)
{
  SbVec3f v(3.0f, 0.0f, 4.0f);
  EXPECT_FLOAT_EQ(v.normalize(), 5.0f);
  EXPECT_TRUE(v.equals(SbVec3f(0.6f, 0.0f, 0.8f), 1e-12f));

  // These rely on the default constructors setting all components to 0.
  SbVec2f zero2;
  SbVec3f zero3;
  SbVec4f zero4;
  SbVec3d zero3d;
  SbVec2d zero2d;
  SbVec4d zero4d;
  EXPECT_EQ(zero2.normalize(), 0.0f);
  EXPECT_EQ(zero3.normalize(), 0.0f);
  EXPECT_EQ(zero4.normalize(), 0.0f);
  EXPECT_EQ(zero3d.normalize(), 0.0);
  EXPECT_EQ(zero2d.normalize(), 0.0);
  EXPECT_EQ(zero4d.normalize(), 0.0);
  EXPECT_TRUE(zero2 == SbVec2f(0.0f, 0.0f));
  EXPECT_TRUE(zero3 == SbVec3f(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(zero4 == SbVec4f(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(zero3d == SbVec3d(0.0, 0.0, 0.0));
  EXPECT_TRUE(zero2d == SbVec2d(0.0, 0.0));
  EXPECT_TRUE(zero4d == SbVec4d(0.0, 0.0, 0.0, 0.0));
}

TEST(SbVec, NormalizeCopesWithExtremeComponents)
{
  // Squares of these overflow or underflow in float; the result must still be a unit vector.
  SbVec3f big(3e30f, 0.0f, 4e30f);
  // The square of 3e30 is 9e60, far above the float maximum of about 3.4e38, so a plain sum of
  // squares would be infinite and the result zero.
  EXPECT_FLOAT_EQ(big.normalize(), 5e30f);
  EXPECT_NEAR(big.length(), 1.0f, 1e-6f);

  SbVec3f tiny(3e-30f, 4e-30f, 0.0f);
  // Here the squares, near 1e-59, vanish to 0 in float, and the vector would be mistaken for a
  // zero vector.
  tiny.normalize();
  EXPECT_NEAR(tiny[0], 0.6f, 1e-6f);

  SbVec3f infinite(INFINITY, 0.0f, 0.0f);
  // Infinity divided by infinity is NaN, so this case needs its own handling. No unit length is
  // asked for, just the absence of NaN.
  infinite.normalize();
  EXPECT_FALSE(std::isnan(infinite[0]) || std::isnan(infinite[1]) || std::isnan(infinite[2]));
}

TEST(SbVec, EqualsComparesTheSquaredDistance)
{
  const SbVec3f a(1.0f, 2.0f, 3.0f);
  // The vectors are 0.1 apart, or 0.01 squared, which lies between the two tolerances. A plain
  // distance of 0.1 would fail both.
  EXPECT_TRUE(a.equals(SbVec3f(1.0f, 2.0f, 3.1f), 0.0101f));
  EXPECT_FALSE(a.equals(SbVec3f(1.0f, 2.0f, 3.1f), 0.0099f));
  EXPECT_TRUE(a.equals(a, 0.0f));
  EXPECT_TRUE(SbVec2f(1.0f, 1.0f).equals(SbVec2f(1.0f, 1.2f), 0.05f));
  EXPECT_TRUE(SbVec4f(0, 0, 0, 1).equals(SbVec4f(0, 0, 0.1f, 1), 0.011f));
  EXPECT_FALSE(SbVec3d(0, 0, 0).equals(SbVec3d(0, 0, 1e-3), 1e-7));
  // A squared distance of NaN is not less than or equal to any tolerance, so the answer is false
  // however large the tolerance.
  EXPECT_FALSE(a.equals(SbVec3f(NAN, 2.0f, 3.0f), 1.0f));
}

TEST(SbVec, ExactComparisonAndArithmetic)
{
  const SbVec3f a(1.0f, 2.0f, 3.0f), b(4.0f, 5.0f, 6.0f);
  // Small whole numbers and halves are exact in float, so these results can be compared with ==.
  EXPECT_TRUE(a + b == SbVec3f(5.0f, 7.0f, 9.0f));
  EXPECT_TRUE(b - a == SbVec3f(3.0f, 3.0f, 3.0f));
  EXPECT_TRUE(a * 2.0f == 2.0f * a);
  EXPECT_TRUE(b / 2.0f == SbVec3f(2.0f, 2.5f, 3.0f));
  EXPECT_TRUE(-a == SbVec3f(-1.0f, -2.0f, -3.0f));
  EXPECT_TRUE(a != SbVec3f(1.0f, 2.0f, 3.0000002f));
  EXPECT_FLOAT_EQ(a.dot(b), 32.0f);
  EXPECT_FLOAT_EQ(a.sqrLength(), 14.0f);
  // Right-handed: x cross y is z.
  EXPECT_TRUE(SbVec3f(1, 0, 0).cross(SbVec3f(0, 1, 0)) == SbVec3f(0, 0, 1));
  EXPECT_TRUE(SbVec3d(0, 1, 0).cross(SbVec3d(0, 0, 1)) == SbVec3d(1, 0, 0));

  SbVec3f c = a;
  c += b;
  c -= a;
  c *= 0.5f;
  // Adding b and taking a away leaves b, and half of b is (2, 2.5, 3).
  EXPECT_TRUE(c == SbVec3f(2.0f, 2.5f, 3.0f));
  c.negate();
  EXPECT_TRUE(c == SbVec3f(-2.0f, -2.5f, -3.0f));

  float x, y, z;
  a.getValue(x, y, z);
  EXPECT_EQ(x + y + z, 6.0f);
  const float raw[3] = {7.0f, 8.0f, 9.0f};
  // setValue returns the vector itself, so it can be used inside an expression.
  EXPECT_TRUE(SbVec3f(raw) == SbVec3f().setValue(7.0f, 8.0f, 9.0f));
  EXPECT_EQ(SbVec3f(raw).getValue()[2], 9.0f);
}

TEST(SbVec, DivisionByZeroIsRefusedWithAMessage)
{
  DebugErrorCapture errors;
  SbVec3f v(1.0f, 2.0f, 3.0f);
  v /= 0.0f;
  EXPECT_TRUE(v == SbVec3f(1.0f, 2.0f, 3.0f));
  // Asked before the next two refusals add their messages.
  EXPECT_TRUE(errors.onlyFrom("SbVec3f::operator/="));

  SbVec2s s(4, 6);
  EXPECT_TRUE(s / 0 == SbVec2s(4, 6));
  SbVec4d d(1, 2, 3, 4);
  d /= 0.0;
  EXPECT_TRUE(d == SbVec4d(1, 2, 3, 4));
  // One message for each refused division: SbVec3f, SbVec2s and SbVec4d.
  EXPECT_EQ(errors.count(), 3);
}

TEST(SbVec3f, ClosestAxisKeepsTheSign)
{
  struct Case {
    SbVec3f v, axis;
  };
  const Case cases[] = {
      {SbVec3f(0.9f, 0.3f, -0.2f), SbVec3f(1, 0, 0)},  {SbVec3f(0.1f, -0.7f, 0.5f), SbVec3f(0, -1, 0)},
      {SbVec3f(0.1f, 0.2f, -3.0f), SbVec3f(0, 0, -1)}, {SbVec3f(-2.0f, 1.0f, 1.0f), SbVec3f(-1, 0, 0)},
      {SbVec3f(0.0f, 0.0f, 0.0f), SbVec3f(1, 0, 0)},
  };
  // The component with the largest absolute value picks the axis and passes on its sign. A zero
  // vector has none, and falls back to +x.
  for (const Case & c : cases) EXPECT_TRUE(c.v.getClosestAxis() == c.axis) << c.v[0] << " " << c.v[1] << " " << c.v[2];
  EXPECT_TRUE(SbVec3d(0.0, 0.5, -0.6).getClosestAxis() == SbVec3d(0, 0, -1));
}

TEST(SbVec3f, ConvertsToAndFromDoubles)
{
  const SbVec3d precise(6000000.25, -0.5, 1.0 / 3.0);
  SbVec3f f;
  f.setValue(precise);
  // Floats near 6 million are 0.5 apart, so the .25 is lost. The literal rounds in the same way,
  // which makes the exact comparison valid.
  EXPECT_EQ(f[0], 6000000.25f);
  EXPECT_EQ(f[2], static_cast<float>(1.0 / 3.0));
  SbVec3d back;
  back.setValue(f);
  EXPECT_EQ(back[1], -0.5);
  EXPECT_TRUE(SbVec3f(SbVec3d(1, 2, 3)) == SbVec3f(1, 2, 3));
  EXPECT_TRUE(SbVec3d(SbVec3f(1, 2, 3)) == SbVec3d(1, 2, 3));
}

TEST(SbVec3f, BarycentricAndPlaneIntersectionPoints)
{
  SbVec3f p;
  p.setValue(SbVec3f(0.25f, 0.25f, 0.5f), SbVec3f(0, 0, 0), SbVec3f(4, 0, 0), SbVec3f(0, 4, 0));
  // The first argument holds the weights of the three points: 0.25 * 4 = 1 for x and 0.5 * 4 = 2
  // for y.
  EXPECT_TRUE(p == SbVec3f(1.0f, 2.0f, 0.0f));

  const SbVec3f corner(SbPlane(SbVec3f(1, 0, 0), 2.0f), SbPlane(SbVec3f(0, 1, 0), -3.0f),
                       SbPlane(SbVec3f(0, 0, 2), 4.0f));
  // The third normal has length 2, but its distance of 4 is not rescaled, so z is 4.
  EXPECT_TRUE(corner.equals(SbVec3f(2.0f, -3.0f, 4.0f), 1e-10f));
  // Two parallel planes share no single point.
  const SbVec3f none(SbPlane(SbVec3f(1, 0, 0), 2.0f), SbPlane(SbVec3f(1, 0, 0), 3.0f), SbPlane(SbVec3f(0, 0, 1), 4.0f));
  EXPECT_TRUE(none == SbVec3f(0, 0, 0));
}

TEST(SbVec4f, GetRealDividesByW)
{
  SbVec3f real;
  SbVec4f(2.0f, 4.0f, -6.0f, 2.0f).getReal(real);
  EXPECT_TRUE(real == SbVec3f(1.0f, 2.0f, -3.0f));
  // A point at infinity keeps its direction instead of turning into infinities.
  SbVec4f(2.0f, 4.0f, -6.0f, 0.0f).getReal(real);
  EXPECT_TRUE(real == SbVec3f(2.0f, 4.0f, -6.0f));
  SbVec3d reald;
  SbVec4d(3.0, 6.0, 9.0, 3.0).getReal(reald);
  EXPECT_TRUE(reald == SbVec3d(1.0, 2.0, 3.0));
}

TEST(SbVec2s, ScalingRoundsAndSaturates)
{
  // Halves round away from zero: 1.5 becomes 2 and -1.5 becomes -2.
  EXPECT_TRUE(SbVec2s(3, -3) * 0.5 == SbVec2s(2, -2));
  // 10 / 4 = 2.5 is rounded to 3, where integer division would cut it to 2.
  EXPECT_TRUE(SbVec2s(10, 20) / 4 == SbVec2s(3, 5));
  EXPECT_TRUE(SbVec2s(20000, -20000) * 2 == SbVec2s(SHRT_MAX, SHRT_MIN));
  EXPECT_TRUE(SbVec2s(30000, 1) + SbVec2s(10000, 1) == SbVec2s(SHRT_MAX, 2));
  // The negative of -32768 is 32768, one more than a short can hold.
  EXPECT_TRUE(-SbVec2s(SHRT_MIN, 5) == SbVec2s(SHRT_MAX, -5));
  // Converting NaN to an integer is undefined in C++, so it has to be caught first and becomes 0.
  EXPECT_TRUE(SbVec2s(1, 1) * NAN == SbVec2s(0, 0));
  // The sum is 2147352578, just below the largest 32-bit int, so the products must be formed in
  // int and not in short.
  EXPECT_EQ(SbVec2s(SHRT_MAX, SHRT_MAX).dot(SbVec2s(SHRT_MAX, SHRT_MAX)), 2 * SHRT_MAX * SHRT_MAX);
}
