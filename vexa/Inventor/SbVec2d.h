#ifndef VEXA_SBVEC2D_H
#define VEXA_SBVEC2D_H

#include <Inventor/SbBasic.h>
#include <cassert>

// A 2D vector of doubles; starts as (0, 0).
class VEXA_DLL_API SbVec2d {
public:
  SbVec2d() : vec{0.0, 0.0} {}
  SbVec2d(const double v[2]) : vec{v[0], v[1]} {}
  SbVec2d(double x, double y) : vec{x, y} {}

  SbVec2d & setValue(const double v[2]) { return setValue(v[0], v[1]); }
  SbVec2d & setValue(double x, double y)
  {
    vec[0] = x;
    vec[1] = y;
    return *this;
  }

  const double * getValue() const { return vec; }
  void getValue(double & x, double & y) const
  {
    x = vec[0];
    y = vec[1];
  }

  double dot(const SbVec2d & v) const { return vec[0] * v.vec[0] + vec[1] * v.vec[1]; }
  // TRUE when the squared distance to v is at most tolerance.
  SbBool equals(const SbVec2d & v, double tolerance) const;
  double length() const;
  double sqrLength() const { return dot(*this); }
  // Scales to unit length and returns the old length; a zero vector stays zero.
  double normalize();
  void negate() { setValue(-vec[0], -vec[1]); }

  double & operator[](int i)
  {
    assert(i >= 0 && i < 2);
    return vec[i];
  }
  const double & operator[](int i) const
  {
    assert(i >= 0 && i < 2);
    return vec[i];
  }

  SbVec2d & operator*=(double d) { return setValue(vec[0] * d, vec[1] * d); }
  // Division by zero is refused with a message and leaves the vector as it is.
  SbVec2d & operator/=(double d);
  SbVec2d & operator+=(const SbVec2d & v) { return setValue(vec[0] + v.vec[0], vec[1] + v.vec[1]); }
  SbVec2d & operator-=(const SbVec2d & v) { return setValue(vec[0] - v.vec[0], vec[1] - v.vec[1]); }
  SbVec2d operator-() const { return SbVec2d(-vec[0], -vec[1]); }

  friend SbVec2d operator*(const SbVec2d & v, double d) { return SbVec2d(v) *= d; }
  friend SbVec2d operator*(double d, const SbVec2d & v) { return SbVec2d(v) *= d; }
  friend SbVec2d operator/(const SbVec2d & v, double d) { return SbVec2d(v) /= d; }
  friend SbVec2d operator+(const SbVec2d & a, const SbVec2d & b) { return SbVec2d(a) += b; }
  friend SbVec2d operator-(const SbVec2d & a, const SbVec2d & b) { return SbVec2d(a) -= b; }
  friend int operator==(const SbVec2d & a, const SbVec2d & b)
  {
    return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1];
  }
  friend int operator!=(const SbVec2d & a, const SbVec2d & b) { return !(a == b); }

protected:
  double vec[2];
};

#endif
