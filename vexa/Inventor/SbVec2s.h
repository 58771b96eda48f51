/*
 * Integer pixel vector whose compound operators do the work and whose friend operators apply them
 * to a copy, so both forms round and saturate alike.
 */
#ifndef VEXA_SBVEC2S_H
#define VEXA_SBVEC2S_H

#include <Inventor/SbBasic.h>
#include <cassert>

// A 2D vector of shorts (pixel sizes and positions); starts as (0, 0).
// Scaling rounds to the nearest short and saturates at the ends of its range.
class VEXA_DLL_API SbVec2s {
public:
  SbVec2s() : vec{0, 0} {}
  SbVec2s(const short v[2]) : vec{v[0], v[1]} {}
  SbVec2s(short x, short y) : vec{x, y} {}

  SbVec2s & setValue(const short v[2]) { return setValue(v[0], v[1]); }
  SbVec2s & setValue(short x, short y)
  {
    vec[0] = x;
    vec[1] = y;
    return *this;
  }

  // Points into this object, so it shows later changes and must not outlive the vector.
  const short * getValue() const { return vec; }
  void getValue(short & x, short & y) const
  {
    x = vec[0];
    y = vec[1];
  }

  // Products are formed in 32 bits because they soon outgrow a short: 300 * 300 is already 90000.
  int32_t dot(const SbVec2s & v) const { return int32_t(vec[0]) * v.vec[0] + int32_t(vec[1]) * v.vec[1]; }
  void negate();

  short & operator[](int i)
  {
    // The check disappears when NDEBUG is defined, so callers must keep i at 0 or 1 themselves.
    assert(i >= 0 && i < 2);
    return vec[i];
  }
  const short & operator[](int i) const
  {
    assert(i >= 0 && i < 2);
    return vec[i];
  }

  // The cast selects the double overload; without it the operator would call itself without end.
  SbVec2s & operator*=(int d) { return *this *= static_cast<double>(d); }
  SbVec2s & operator*=(double d);
  // Division by zero is refused with a message and leaves the vector as it is.
  SbVec2s & operator/=(int d) { return *this /= static_cast<double>(d); }
  SbVec2s & operator/=(double d);
  SbVec2s & operator+=(const SbVec2s & v);
  SbVec2s & operator-=(const SbVec2s & v);
  // Goes through negate() so that -32768, which has no positive short counterpart, becomes 32767.
  SbVec2s operator-() const
  {
    SbVec2s v(*this);
    v.negate();
    return v;
  }

  friend SbVec2s operator*(const SbVec2s & v, int d) { return SbVec2s(v) *= d; }
  friend SbVec2s operator*(int d, const SbVec2s & v) { return SbVec2s(v) *= d; }
  friend SbVec2s operator*(const SbVec2s & v, double d) { return SbVec2s(v) *= d; }
  friend SbVec2s operator*(double d, const SbVec2s & v) { return SbVec2s(v) *= d; }
  // Rounds rather than truncates: (5, 3) / 2 gives (3, 2), not (2, 1).
  friend SbVec2s operator/(const SbVec2s & v, int d) { return SbVec2s(v) /= d; }
  friend SbVec2s operator/(const SbVec2s & v, double d) { return SbVec2s(v) /= d; }
  friend SbVec2s operator+(const SbVec2s & a, const SbVec2s & b) { return SbVec2s(a) += b; }
  friend SbVec2s operator-(const SbVec2s & a, const SbVec2s & b) { return SbVec2s(a) -= b; }
  friend int operator==(const SbVec2s & a, const SbVec2s & b) { return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1]; }
  friend int operator!=(const SbVec2s & a, const SbVec2s & b) { return !(a == b); }

protected:
  short vec[2];
};

#endif
