/*
 * Implements the two-component double vector by passing its array to the shared SbVecOps
 * templates; only division is written out here.
 */
#include <Inventor/SbVec2d.h>

#include <Inventor/SbVecOps.h>
#include <Inventor/errors/SoDebugError.h>

SbBool
SbVec2d::equals(const SbVec2d & v, double tolerance) const
{
  return SbVecOps::equals<double, 2>(vec, v.vec, tolerance);
}

double
SbVec2d::length() const
{
  return static_cast<double>(SbVecOps::length<double, 2>(vec));
}

double
SbVec2d::normalize()
{
  return SbVecOps::normalize<double, 2>(vec);
}

SbVec2d &
SbVec2d::operator/=(double d)
{
  // Also true for -0.0, so neither zero can turn the components infinite.
  if (d == 0.0) {
    SoDebugError::post("SbVec2d::operator/=", "division by zero; the vector is left unchanged");
    return *this;
  }
  return setValue(vec[0] / d, vec[1] / d);
}
