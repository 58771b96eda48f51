/*
 * Float 4D vector that measures in double through SbVecOps and can be reduced to a 3D point.
 */
#include <Inventor/SbVec4f.h>

#include <Inventor/SbVec3f.h>
#include <Inventor/SbVecOps.h>
#include <Inventor/errors/SoDebugError.h>

SbBool
SbVec4f::equals(const SbVec4f & v, float tolerance) const
{
  return SbVecOps::equals<float, 4>(vec, v.vec, tolerance);
}

void
SbVec4f::getReal(SbVec3f & v) const
{
  // Only an exact zero skips the division; a negative w is divided like any other, so (2, 4, 6,
  // -2) gives (-1, -2, -3).
  if (vec[3] == 0.0f) {
    v.setValue(vec[0], vec[1], vec[2]);
    return;
  }
  v.setValue(vec[0] / vec[3], vec[1] / vec[3], vec[2] / vec[3]);
}

float
SbVec4f::length() const
{
  return static_cast<float>(SbVecOps::length<float, 4>(vec));
}

float
SbVec4f::normalize()
{
  return SbVecOps::normalize<float, 4>(vec);
}

SbVec4f &
SbVec4f::operator/=(float d)
{
  if (d == 0.0f) {
    SoDebugError::post("SbVec4f::operator/=", "division by zero; the vector is left unchanged");
    return *this;
  }
  return setValue(vec[0] / d, vec[1] / d, vec[2] / d, vec[3] / d);
}
