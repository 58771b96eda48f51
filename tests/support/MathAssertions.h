/*
 * Checks vectors and matrices against expected values within an absolute tolerance, giving
 * googletest results that carry the mismatch as their message. Both vector functions go through
 * one template, and the matrix function reports the first element that is off, in row order.
 */
#ifndef LORVEX_TESTS_MATHASSERTIONS_H
#define LORVEX_TESTS_MATHASSERTIONS_H

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/SbVec3f.h>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

// Component-wise comparisons that print both values when they differ. NaN
// never compares near.

template <class Vec, class Real>
::testing::AssertionResult
nearVector3(const Vec & actual, const Vec & expected, Real tolerance)
{
  // The negated <= is what rejects NaN, as a plain > would be false for it. Equal infinities fail
  // too, because their difference is NaN.
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
      return ::testing::AssertionFailure() << std::setprecision(17) << "(" << actual[0] << ", " << actual[1] << ", "
                                           << actual[2] << ") instead of (" << expected[0] << ", " << expected[1]
                                           << ", " << expected[2] << ")";
  return ::testing::AssertionSuccess();
}

// The tolerance does not scale: from 1024 upwards neighbouring floats lie more than 1e-4 apart, so
// the default then demands equality.
inline ::testing::AssertionResult
nearVec3(const SbVec3f & actual, const SbVec3f & expected, float tolerance = 1e-4f)
{
  return nearVector3(actual, expected, tolerance);
}

inline ::testing::AssertionResult
nearVec3d(const SbVec3d & actual, const SbVec3d & expected, double tolerance = 1e-9)
{
  return nearVector3(actual, expected, tolerance);
}

inline ::testing::AssertionResult
nearMatrix(const SbMatrix & actual, const SbMatrix & expected, float tolerance = 1e-4f)
{
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!(std::fabs(actual[r][c] - expected[r][c]) <= tolerance))
        return ::testing::AssertionFailure() << "element [" << r << "][" << c << "] is " << actual[r][c]
                                             << " instead of " << expected[r][c];
  return ::testing::AssertionSuccess();
}

#endif
