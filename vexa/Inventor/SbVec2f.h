#ifndef VEXA_SBVEC2F_H
#define VEXA_SBVEC2F_H

#include <Inventor/SbBasic.h>
#include <cassert>

// A 2D vector of floats; starts as (0, 0).
class VEXA_DLL_API SbVec2f {
public:
  SbVec2f() : vec{0.0f, 0.0f} {}
  SbVec2f(const float v[2]) : vec{v[0], v[1]} {}
  SbVec2f(float x, float y) : vec{x, y} {}

  SbVec2f & setValue(const float v[2]) { return setValue(v[0], v[1]); }
  SbVec2f & setValue(float x, float y)
  {
    vec[0] = x;
    vec[1] = y;
    return *this;
  }

  const float * getValue() const { return vec; }
  void getValue(float & x, float & y) const
  {
    x = vec[0];
    y = vec[1];
  }

  float dot(const SbVec2f & v) const { return vec[0] * v.vec[0] + vec[1] * v.vec[1]; }
  // TRUE when the squared distance to v is at most tolerance.
  SbBool equals(const SbVec2f & v, float tolerance) const;
  float length() const;
  float sqrLength() const { return dot(*this); }
  // Scales to unit length and returns the old length; a zero vector stays zero.
  float normalize();
  void negate() { setValue(-vec[0], -vec[1]); }

  float & operator[](int i)
  {
    assert(i >= 0 && i < 2);
    return vec[i];
  }
  const float & operator[](int i) const
  {
    assert(i >= 0 && i < 2);
    return vec[i];
  }

  SbVec2f & operator*=(float d) { return setValue(vec[0] * d, vec[1] * d); }
  // Division by zero is refused with a message and leaves the vector as it is.
  SbVec2f & operator/=(float d);
  SbVec2f & operator+=(const SbVec2f & v) { return setValue(vec[0] + v.vec[0], vec[1] + v.vec[1]); }
  SbVec2f & operator-=(const SbVec2f & v) { return setValue(vec[0] - v.vec[0], vec[1] - v.vec[1]); }
  SbVec2f operator-() const { return SbVec2f(-vec[0], -vec[1]); }

  friend SbVec2f operator*(const SbVec2f & v, float d) { return SbVec2f(v) *= d; }
  friend SbVec2f operator*(float d, const SbVec2f & v) { return SbVec2f(v) *= d; }
  friend SbVec2f operator/(const SbVec2f & v, float d) { return SbVec2f(v) /= d; }
  friend SbVec2f operator+(const SbVec2f & a, const SbVec2f & b) { return SbVec2f(a) += b; }
  friend SbVec2f operator-(const SbVec2f & a, const SbVec2f & b) { return SbVec2f(a) -= b; }
  friend int operator==(const SbVec2f & a, const SbVec2f & b)
  {
    return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1];
  }
  friend int operator!=(const SbVec2f & a, const SbVec2f & b) { return !(a == b); }

protected:
  float vec[2];
};

#endif
