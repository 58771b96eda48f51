#ifndef VEXA_SBVEC3D_H
#define VEXA_SBVEC3D_H

#include <Inventor/SbBasic.h>
#include <cassert>

class SbVec3f;

// A 3D vector or point of doubles, for positions that floats cannot hold
// exactly (geographic coordinates); starts as (0, 0, 0).
class VEXA_DLL_API SbVec3d {
public:
  SbVec3d() : vec{0.0, 0.0, 0.0} {}
  SbVec3d(const double v[3]) : vec{v[0], v[1], v[2]} {}
  SbVec3d(double x, double y, double z) : vec{x, y, z} {}
  explicit SbVec3d(const SbVec3f & v) { setValue(v); }

  SbVec3d & setValue(const double v[3]) { return setValue(v[0], v[1], v[2]); }
  SbVec3d & setValue(double x, double y, double z)
  {
    vec[0] = x;
    vec[1] = y;
    vec[2] = z;
    return *this;
  }
  SbVec3d & setValue(const SbVec3f & v);

  const double * getValue() const { return vec; }
  void getValue(double & x, double & y, double & z) const
  {
    x = vec[0];
    y = vec[1];
    z = vec[2];
  }

  SbVec3d cross(const SbVec3d & v) const
  {
    return SbVec3d(vec[1] * v.vec[2] - vec[2] * v.vec[1], vec[2] * v.vec[0] - vec[0] * v.vec[2],
                   vec[0] * v.vec[1] - vec[1] * v.vec[0]);
  }
  double dot(const SbVec3d & v) const { return vec[0] * v.vec[0] + vec[1] * v.vec[1] + vec[2] * v.vec[2]; }
  // TRUE when the squared distance to v is at most tolerance.
  SbBool equals(const SbVec3d & v, double tolerance) const;
  // The signed unit axis closest in direction to this vector; +x for a zero vector.
  SbVec3d getClosestAxis() const;
  double length() const;
  double sqrLength() const { return dot(*this); }
  // Scales to unit length and returns the old length; a zero vector stays zero.
  double normalize();
  void negate() { setValue(-vec[0], -vec[1], -vec[2]); }

  double & operator[](int i)
  {
    assert(i >= 0 && i < 3);
    return vec[i];
  }
  const double & operator[](int i) const
  {
    assert(i >= 0 && i < 3);
    return vec[i];
  }

  SbVec3d & operator*=(double d) { return setValue(vec[0] * d, vec[1] * d, vec[2] * d); }
  // Division by zero is refused with a message and leaves the vector as it is.
  SbVec3d & operator/=(double d);
  SbVec3d & operator+=(const SbVec3d & v) { return setValue(vec[0] + v.vec[0], vec[1] + v.vec[1], vec[2] + v.vec[2]); }
  SbVec3d & operator-=(const SbVec3d & v) { return setValue(vec[0] - v.vec[0], vec[1] - v.vec[1], vec[2] - v.vec[2]); }
  SbVec3d operator-() const { return SbVec3d(-vec[0], -vec[1], -vec[2]); }

  friend SbVec3d operator*(const SbVec3d & v, double d) { return SbVec3d(v) *= d; }
  friend SbVec3d operator*(double d, const SbVec3d & v) { return SbVec3d(v) *= d; }
  friend SbVec3d operator/(const SbVec3d & v, double d) { return SbVec3d(v) /= d; }
  friend SbVec3d operator+(const SbVec3d & a, const SbVec3d & b) { return SbVec3d(a) += b; }
  friend SbVec3d operator-(const SbVec3d & a, const SbVec3d & b) { return SbVec3d(a) -= b; }
  friend int operator==(const SbVec3d & a, const SbVec3d & b)
  {
    return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1] && a.vec[2] == b.vec[2];
  }
  friend int operator!=(const SbVec3d & a, const SbVec3d & b) { return !(a == b); }

protected:
  double vec[3];
};

#endif
