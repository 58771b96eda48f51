/*
 * Double 3D vector built on the SbVecOps templates; values taken from an SbVec3f widen without
 * loss.
 */
#include <Inventor/SbVec3d.h>

#include <Inventor/SbVec3f.h>
#include <Inventor/SbVecOps.h>
#include <Inventor/errors/SoDebugError.h>

SbVec3d &
SbVec3d::setValue(const SbVec3f & v)
{
  return setValue(v[0], v[1], v[2]);
}

SbBool
SbVec3d::equals(const SbVec3d & v, double tolerance) const
{
  return SbVecOps::equals<double, 3>(vec, v.vec, tolerance);
}

SbVec3d
SbVec3d::getClosestAxis() const
{
  // The axis starts as zeros, so setting one component is enough: (1, -4, 2) gives (0, -1, 0). On
  // ties the lower index wins.
  SbVec3d axis;
  const int i = SbVecOps::largestComponent<double, 3>(vec);
  axis.vec[i] = vec[i] < 0.0 ? -1.0 : 1.0;
  return axis;
}

double
SbVec3d::length() const
{
  return SbVecOps::length<double, 3>(vec);
}

double
SbVec3d::normalize()
{
  return SbVecOps::normalize<double, 3>(vec);
}

SbVec3d &
SbVec3d::operator/=(double d)
{
  if (d == 0.0) {
    SoDebugError::post("SbVec3d::operator/=", "division by zero; the vector is left unchanged");
    return *this;
  }
  return setValue(vec[0] / d, vec[1] / d, vec[2] / d);
}
