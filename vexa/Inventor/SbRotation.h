#ifndef VEXA_SBROTATION_H
#define VEXA_SBROTATION_H

#include <Inventor/SbBasic.h>
#include <Inventor/SbVec3f.h>

class SbMatrix;

// A rotation as a unit quaternion (q0, q1, q2, q3) = (x, y, z, w); a * b
// applies a first. Starts as the identity. Degenerate input (a zero axis, a
// zero quaternion, zero vectors) gives the identity.
class VEXA_DLL_API SbRotation {
public:
  SbRotation() : quat{0.0f, 0.0f, 0.0f, 1.0f} {}
  SbRotation(const SbVec3f & axis, float radians) { setValue(axis, radians); }
  SbRotation(const float q[4]) { setValue(q); }
  SbRotation(float q0, float q1, float q2, float q3) { setValue(q0, q1, q2, q3); }
  SbRotation(const SbMatrix & m) { setValue(m); }
  // The shortest rotation taking the direction from to the direction to;
  // opposite directions give a half turn about an axis perpendicular to them.
  SbRotation(const SbVec3f & from, const SbVec3f & to) { setValue(from, to); }

  const float * getValue() const { return quat; }
  void getValue(float & q0, float & q1, float & q2, float & q3) const;
  // Angle in 0..2 pi; the identity gives axis (0, 0, 1) and angle 0.
  void getValue(SbVec3f & axis, float & radians) const;
  void getValue(SbMatrix & m) const;

  // The quaternion is normalised.
  SbRotation & setValue(float q0, float q1, float q2, float q3);
  SbRotation & setValue(const float q[4]) { return setValue(q[0], q[1], q[2], q[3]); }
  // Uses the upper 3x3 part, with each row normalised.
  SbRotation & setValue(const SbMatrix & m);
  SbRotation & setValue(const SbVec3f & axis, float radians);
  SbRotation & setValue(const SbVec3f & from, const SbVec3f & to);

  SbRotation & invert();
  SbRotation inverse() const { return SbRotation(*this).invert(); }

  SbRotation & operator*=(const SbRotation & q);
  friend SbRotation operator*(const SbRotation & a, const SbRotation & b) { return SbRotation(a) *= b; }
  friend int operator==(const SbRotation & a, const SbRotation & b)
  {
    return a.quat[0] == b.quat[0] && a.quat[1] == b.quat[1] && a.quat[2] == b.quat[2] && a.quat[3] == b.quat[3];
  }
  friend int operator!=(const SbRotation & a, const SbRotation & b) { return !(a == b); }
  // TRUE when the squared distance between the quaternions is at most
  // tolerance; q and -q are the same rotation.
  SbBool equals(const SbRotation & r, float tolerance) const;

  void multVec(const SbVec3f & src, SbVec3f & dst) const;
  // Multiplies the angle by s, keeping the axis.
  void scaleAngle(float s);
  // Interpolates along the shorter arc: t = 0 gives r0, t = 1 gives r1.
  static SbRotation slerp(const SbRotation & r0, const SbRotation & r1, float t);
  static SbRotation identity() { return SbRotation(); }

private:
  float quat[4];
};

#endif
