#ifndef VEXA_SBVEC4D_H
#define VEXA_SBVEC4D_H

#include <Inventor/SbBasic.h>
#include <cassert>

class SbVec3d;

// A 4D vector of doubles, also a homogeneous point; starts as (0, 0, 0, 0).
class VEXA_DLL_API SbVec4d {
public:
  SbVec4d() : vec{0.0, 0.0, 0.0, 0.0} {}
  SbVec4d(const double v[4]) : vec{v[0], v[1], v[2], v[3]} {}
  SbVec4d(double x, double y, double z, double w) : vec{x, y, z, w} {}

  SbVec4d & setValue(const double v[4]) { return setValue(v[0], v[1], v[2], v[3]); }
  SbVec4d & setValue(double x, double y, double z, double w)
  {
    vec[0] = x;
    vec[1] = y;
    vec[2] = z;
    vec[3] = w;
    return *this;
  }

  const double * getValue() const { return vec; }
  void getValue(double & x, double & y, double & z, double & w) const
  {
    x = vec[0];
    y = vec[1];
    z = vec[2];
    w = vec[3];
  }

  double dot(const SbVec4d & v) const
  {
    return vec[0] * v.vec[0] + vec[1] * v.vec[1] + vec[2] * v.vec[2] + vec[3] * v.vec[3];
  }
  // TRUE when the squared distance to v is at most tolerance.
  SbBool equals(const SbVec4d & v, double tolerance) const;
  // The real point x/w, y/w, z/w; a point at infinity (w = 0) gives x, y, z.
  void getReal(SbVec3d & v) const;
  double length() const;
  double sqrLength() const { return dot(*this); }
  // Scales to unit length and returns the old length; a zero vector stays zero.
  double normalize();
  void negate() { setValue(-vec[0], -vec[1], -vec[2], -vec[3]); }

  double & operator[](int i)
  {
    assert(i >= 0 && i < 4);
    return vec[i];
  }
  const double & operator[](int i) const
  {
    assert(i >= 0 && i < 4);
    return vec[i];
  }

  SbVec4d & operator*=(double d) { return setValue(vec[0] * d, vec[1] * d, vec[2] * d, vec[3] * d); }
  // Division by zero is refused with a message and leaves the vector as it is.
  SbVec4d & operator/=(double d);
  SbVec4d & operator+=(const SbVec4d & v)
  {
    return setValue(vec[0] + v.vec[0], vec[1] + v.vec[1], vec[2] + v.vec[2], vec[3] + v.vec[3]);
  }
  SbVec4d & operator-=(const SbVec4d & v)
  {
    return setValue(vec[0] - v.vec[0], vec[1] - v.vec[1], vec[2] - v.vec[2], vec[3] - v.vec[3]);
  }
  SbVec4d operator-() const { return SbVec4d(-vec[0], -vec[1], -vec[2], -vec[3]); }

  friend SbVec4d operator*(const SbVec4d & v, double d) { return SbVec4d(v) *= d; }
  friend SbVec4d operator*(double d, const SbVec4d & v) { return SbVec4d(v) *= d; }
  friend SbVec4d operator/(const SbVec4d & v, double d) { return SbVec4d(v) /= d; }
  friend SbVec4d operator+(const SbVec4d & a, const SbVec4d & b) { return SbVec4d(a) += b; }
  friend SbVec4d operator-(const SbVec4d & a, const SbVec4d & b) { return SbVec4d(a) -= b; }
  friend int operator==(const SbVec4d & a, const SbVec4d & b)
  {
    return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1] && a.vec[2] == b.vec[2] && a.vec[3] == b.vec[3];
  }
  friend int operator!=(const SbVec4d & a, const SbVec4d & b) { return !(a == b); }

protected:
  double vec[4];
};

#endif
