#ifndef VEXA_SBVEC3F_H
#define VEXA_SBVEC3F_H

#include <Inventor/SbBasic.h>
#include <cassert>

class SbVec3d;
class SbPlane;

// A 3D vector or point of floats; starts as (0, 0, 0).
class VEXA_DLL_API SbVec3f {
public:
  SbVec3f() : vec{0.0f, 0.0f, 0.0f} {}
  SbVec3f(const float v[3]) : vec{v[0], v[1], v[2]} {}
  SbVec3f(float x, float y, float z) : vec{x, y, z} {}
  explicit SbVec3f(const SbVec3d & v) { setValue(v); }
  // The point where three planes meet; (0, 0, 0) when they share no single point.
  SbVec3f(const SbPlane & p0, const SbPlane & p1, const SbPlane & p2);

  SbVec3f & setValue(const float v[3]) { return setValue(v[0], v[1], v[2]); }
  SbVec3f & setValue(float x, float y, float z)
  {
    vec[0] = x;
    vec[1] = y;
    vec[2] = z;
    return *this;
  }
  SbVec3f & setValue(const SbVec3d & v);
  // The point with the given barycentric coordinates in the triangle v0, v1, v2.
  SbVec3f & setValue(const SbVec3f & barycentric, const SbVec3f & v0, const SbVec3f & v1,
                     const SbVec3f & v2);

  const float * getValue() const { return vec; }
  void getValue(float & x, float & y, float & z) const
  {
    x = vec[0];
    y = vec[1];
    z = vec[2];
  }

  SbVec3f cross(const SbVec3f & v) const
  {
    return SbVec3f(vec[1] * v.vec[2] - vec[2] * v.vec[1], vec[2] * v.vec[0] - vec[0] * v.vec[2],
                   vec[0] * v.vec[1] - vec[1] * v.vec[0]);
  }
  float dot(const SbVec3f & v) const { return vec[0] * v.vec[0] + vec[1] * v.vec[1] + vec[2] * v.vec[2]; }
  // TRUE when the squared distance to v is at most tolerance.
  SbBool equals(const SbVec3f & v, float tolerance) const;
  // The signed unit axis closest in direction to this vector; +x for a zero vector.
  SbVec3f getClosestAxis() const;
  float length() const;
  float sqrLength() const { return dot(*this); }
  // Scales to unit length and returns the old length; a zero vector stays zero.
  float normalize();
  void negate() { setValue(-vec[0], -vec[1], -vec[2]); }

  float & operator[](int i)
  {
    assert(i >= 0 && i < 3);
    return vec[i];
  }
  const float & operator[](int i) const
  {
    assert(i >= 0 && i < 3);
    return vec[i];
  }

  SbVec3f & operator*=(float d) { return setValue(vec[0] * d, vec[1] * d, vec[2] * d); }
  // Division by zero is refused with a message and leaves the vector as it is.
  SbVec3f & operator/=(float d);
  SbVec3f & operator+=(const SbVec3f & v) { return setValue(vec[0] + v.vec[0], vec[1] + v.vec[1], vec[2] + v.vec[2]); }
  SbVec3f & operator-=(const SbVec3f & v) { return setValue(vec[0] - v.vec[0], vec[1] - v.vec[1], vec[2] - v.vec[2]); }
  SbVec3f operator-() const { return SbVec3f(-vec[0], -vec[1], -vec[2]); }

  friend SbVec3f operator*(const SbVec3f & v, float d) { return SbVec3f(v) *= d; }
  friend SbVec3f operator*(float d, const SbVec3f & v) { return SbVec3f(v) *= d; }
  friend SbVec3f operator/(const SbVec3f & v, float d) { return SbVec3f(v) /= d; }
  friend SbVec3f operator+(const SbVec3f & a, const SbVec3f & b) { return SbVec3f(a) += b; }
  friend SbVec3f operator-(const SbVec3f & a, const SbVec3f & b) { return SbVec3f(a) -= b; }
  friend int operator==(const SbVec3f & a, const SbVec3f & b)
  {
    return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1] && a.vec[2] == b.vec[2];
  }
  friend int operator!=(const SbVec3f & a, const SbVec3f & b) { return !(a == b); }

protected:
  float vec[3];
};

#endif
