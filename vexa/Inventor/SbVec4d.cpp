/*
 * Double 4D vector that measures through SbVecOps and can be reduced to a 3D point.
 */
#include <Inventor/SbVec4d.h>

#include <Inventor/SbVec3d.h>
#include <Inventor/SbVecOps.h>
#include <Inventor/errors/SoDebugError.h>

SbBool
SbVec4d::equals(const SbVec4d & v, double tolerance) const
{
  return SbVecOps::equals<double, 4>(vec, v.vec, tolerance);
}

void
SbVec4d::getReal(SbVec3d & v) const
{
  // Tested first because the division below has no guard of its own. (2, 4, 6, 2) gives (1, 2, 3),
  // while (2, 4, 6, 0) gives (2, 4, 6).
  if (vec[3] == 0.0) {
    v.setValue(vec[0], vec[1], vec[2]);
    return;
  }
  v.setValue(vec[0] / vec[3], vec[1] / vec[3], vec[2] / vec[3]);
}

double
SbVec4d::length() const
{
  return static_cast<double>(SbVecOps::length<double, 4>(vec));
}

double
SbVec4d::normalize()
{
  return SbVecOps::normalize<double, 4>(vec);
}

SbVec4d &
SbVec4d::operator/=(double d)
{
  if (d == 0.0) {
    SoDebugError::post("SbVec4d::operator/=", "division by zero; the vector is left unchanged");
    return *this;
  }
  return setValue(vec[0] / d, vec[1] / d, vec[2] / d, vec[3] / d);
}
