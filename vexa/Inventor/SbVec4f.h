#ifndef VEXA_SBVEC4F_H
#define VEXA_SBVEC4F_H

#include <Inventor/SbBasic.h>
#include <cassert>

class SbVec3f;

// A 4D vector of floats, also a homogeneous point; starts as (0, 0, 0, 0).
class VEXA_DLL_API SbVec4f {
public:
  SbVec4f() : vec{0.0f, 0.0f, 0.0f, 0.0f} {}
  SbVec4f(const float v[4]) : vec{v[0], v[1], v[2], v[3]} {}
  SbVec4f(float x, float y, float z, float w) : vec{x, y, z, w} {}

  SbVec4f & setValue(const float v[4]) { return setValue(v[0], v[1], v[2], v[3]); }
  SbVec4f & setValue(float x, float y, float z, float w)
  {
    vec[0] = x;
    vec[1] = y;
    vec[2] = z;
    vec[3] = w;
    return *this;
  }

  const float * getValue() const { return vec; }
  void getValue(float & x, float & y, float & z, float & w) const
  {
    x = vec[0];
    y = vec[1];
    z = vec[2];
    w = vec[3];
  }

  float dot(const SbVec4f & v) const
  {
    return vec[0] * v.vec[0] + vec[1] * v.vec[1] + vec[2] * v.vec[2] + vec[3] * v.vec[3];
  }
  // TRUE when the squared distance to v is at most tolerance.
  SbBool equals(const SbVec4f & v, float tolerance) const;
  // The real point x/w, y/w, z/w; a point at infinity (w = 0) gives x, y, z.
  void getReal(SbVec3f & v) const;
  float length() const;
  float sqrLength() const { return dot(*this); }
  // Scales to unit length and returns the old length; a zero vector stays zero.
  float normalize();
  void negate() { setValue(-vec[0], -vec[1], -vec[2], -vec[3]); }

  float & operator[](int i)
  {
    assert(i >= 0 && i < 4);
    return vec[i];
  }
  const float & operator[](int i) const
  {
    assert(i >= 0 && i < 4);
    return vec[i];
  }

  SbVec4f & operator*=(float d) { return setValue(vec[0] * d, vec[1] * d, vec[2] * d, vec[3] * d); }
  // Division by zero is refused with a message and leaves the vector as it is.
  SbVec4f & operator/=(float d);
  SbVec4f & operator+=(const SbVec4f & v)
  {
    return setValue(vec[0] + v.vec[0], vec[1] + v.vec[1], vec[2] + v.vec[2], vec[3] + v.vec[3]);
  }
  SbVec4f & operator-=(const SbVec4f & v)
  {
    return setValue(vec[0] - v.vec[0], vec[1] - v.vec[1], vec[2] - v.vec[2], vec[3] - v.vec[3]);
  }
  SbVec4f operator-() const { return SbVec4f(-vec[0], -vec[1], -vec[2], -vec[3]); }

  friend SbVec4f operator*(const SbVec4f & v, float d) { return SbVec4f(v) *= d; }
  friend SbVec4f operator*(float d, const SbVec4f & v) { return SbVec4f(v) *= d; }
  friend SbVec4f operator/(const SbVec4f & v, float d) { return SbVec4f(v) /= d; }
  friend SbVec4f operator+(const SbVec4f & a, const SbVec4f & b) { return SbVec4f(a) += b; }
  friend SbVec4f operator-(const SbVec4f & a, const SbVec4f & b) { return SbVec4f(a) -= b; }
  friend int operator==(const SbVec4f & a, const SbVec4f & b)
  {
    return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1] && a.vec[2] == b.vec[2] && a.vec[3] == b.vec[3];
  }
  friend int operator!=(const SbVec4f & a, const SbVec4f & b) { return !(a == b); }

protected:
  float vec[4];
};

#endif
