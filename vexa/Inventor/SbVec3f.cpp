/*
 * Float 3D vector that leans on SbVecOps for measuring and on SbVec3d for the plane intersection,
 * rounding to float only when the result is stored.
 */
#include <Inventor/SbVec3f.h>

#include <Inventor/SbPlane.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/SbVecOps.h>
#include <Inventor/errors/SoDebugError.h>

SbVec3f::SbVec3f(const SbPlane & p0, const SbPlane & p1, const SbPlane & p2) : vec{0.0f, 0.0f, 0.0f}
{
  // Cramer's rule on n_i . x = d_i, in double so nearly parallel planes keep their digits.
  const SbVec3d n0(p0.getNormal()), n1(p1.getNormal()), n2(p2.getNormal());
  const SbVec3d c12 = n1.cross(n2), c20 = n2.cross(n0), c01 = n0.cross(n1);
  const double det = n0.dot(c12);
  // Only a determinant of exactly zero stops here, keeping the (0, 0, 0) from the initializer and
  // sparing the division below.
  if (det == 0.0) return;
  // Each distance weights the cross product of the other two normals. For the planes x = 1, y = 2
  // and z = 3, det is 1 and the sum is (1, 2, 3).
  const SbVec3d x = (c12 * static_cast<double>(p0.getDistanceFromOrigin()) +
                     c20 * static_cast<double>(p1.getDistanceFromOrigin()) +
                     c01 * static_cast<double>(p2.getDistanceFromOrigin())) /
                    det;
  setValue(x);
}

SbVec3f &
SbVec3f::setValue(const SbVec3d & v)
{
  return setValue(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}

// The sum is complete before it is assigned, so an argument may be this very vector. Weights are
// not normalized; (0.5, 0.5, 0) gives the midpoint of v0 and v1.
SbVec3f &
SbVec3f::setValue(const SbVec3f & barycentric, const SbVec3f & v0, const SbVec3f & v1,
                  const SbVec3f & v2)
{
  *this = v0 * barycentric[0] + v1 * barycentric[1] + v2 * barycentric[2];
  return *this;
}

SbBool
SbVec3f::equals(const SbVec3f & v, float tolerance) const
{
  return SbVecOps::equals<float, 3>(vec, v.vec, tolerance);
}

SbVec3f
SbVec3f::getClosestAxis() const
{
  SbVec3f axis;
  const int i = SbVecOps::largestComponent<float, 3>(vec);
  axis.vec[i] = vec[i] < 0.0f ? -1.0f : 1.0f;
  return axis;
}

float
SbVec3f::length() const
{
  return static_cast<float>(SbVecOps::length<float, 3>(vec));
}

float
SbVec3f::normalize()
{
  return SbVecOps::normalize<float, 3>(vec);
}

SbVec3f &
SbVec3f::operator/=(float d)
{
  if (d == 0.0f) {
    SoDebugError::post("SbVec3f::operator/=", "division by zero; the vector is left unchanged");
    return *this;
  }
  return setValue(vec[0] / d, vec[1] / d, vec[2] / d);
}
