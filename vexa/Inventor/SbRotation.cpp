/*
 * Converts between unit quaternions, matrices, axis and angle pairs and direction pairs, and
 * composes, applies and interpolates the rotations. The setters funnel into the four-float
 * setValue, which normalises and replaces unusable input by the identity, so the other methods can
 * rely on unit length. Products and interpolation run in double through the local Quat helper and
 * are rounded to float only when stored.
 */
#include <Inventor/SbRotation.h>

#include <Inventor/SbMatrix.h>
#include <Inventor/SbVec3d.h>
#include <Inventor/SbVec4f.h>

#include <algorithm>
#include <cmath>

namespace {

// Quaternion arithmetic in double: v is the vector part, w the scalar part.
struct Quat {
  // Doubles, so that rounding within a product stays below the float precision of the stored
  // result.
  SbVec3d v;
  double w;
};

Quat
quatOf(const float q[4])
{
  return Quat{SbVec3d(q[0], q[1], q[2]), q[3]};
}

// The rotation that applies b first and then a.
Quat
hamilton(const Quat & a, const Quat & b)
{
  // Argument order matters: operator*= passes its right operand as a, because that rotation is
  // applied last.
  return Quat{b.v * a.w + a.v * b.w + a.v.cross(b.v), a.w * b.w - a.v.dot(b.v)};
}

// A unit vector perpendicular to the unit vector v.
SbVec3d
perpendicular(const SbVec3d & v)
{
  // Crossing with the axis of the smallest component keeps the product long: that component is at
  // most 0.577 in size, so the length is at least 0.816. For v = (1, 0, 0) the choice is index 1,
  // and the result is (0, 0, 1).
  const int least = std::fabs(v[0]) <= std::fabs(v[1]) ? (std::fabs(v[0]) <= std::fabs(v[2]) ? 0 : 2)
                                                       : (std::fabs(v[1]) <= std::fabs(v[2]) ? 1 : 2);
  SbVec3d axis(0.0, 0.0, 0.0);
  axis[least] = 1.0;
  SbVec3d p = v.cross(axis);
  p.normalize();
  return p;
}

} // namespace

void
SbRotation::getValue(float & q0, float & q1, float & q2, float & q3) const
{
  q0 = quat[0];
  q1 = quat[1];
  q2 = quat[2];
  q3 = quat[3];
}

void
SbRotation::getValue(SbVec3f & axis, float & radians) const
{
  const SbVec3d v(quat[0], quat[1], quat[2]);
  const double sinHalf = v.length();
  // Without a vector part there is no axis to divide out. The negated test also catches NaN.
  if (!(sinHalf > 1e-12)) {
    axis.setValue(0.0f, 0.0f, 1.0f);
    radians = 0.0f;
    return;
  }
  axis.setValue(v / sinHalf);
  // atan2 keeps the sign of w, which an arcsine would lose: (0, 0, 0.7071, -0.7071) gives 2 * 135
  // = 270 degrees about z.
  radians = static_cast<float>(2.0 * std::atan2(sinHalf, static_cast<double>(quat[3])));
}

void
SbRotation::getValue(SbMatrix & m) const
{
  const double x = quat[0], y = quat[1], z = quat[2], w = quat[3];
  // Laid out for row vectors. A quarter turn about z has z = w = 0.7071, so the first row becomes
  // (0, 1, 0) and the x axis maps to y.
  m = SbMatrix(float(1.0 - 2.0 * (y * y + z * z)), float(2.0 * (x * y + z * w)), float(2.0 * (z * x - y * w)), 0.0f,
               float(2.0 * (x * y - z * w)), float(1.0 - 2.0 * (z * z + x * x)), float(2.0 * (y * z + x * w)), 0.0f,
               float(2.0 * (z * x + y * w)), float(2.0 * (y * z - x * w)), float(1.0 - 2.0 * (y * y + x * x)), 0.0f,
               0.0f, 0.0f, 0.0f, 1.0f);
}

SbRotation &
SbRotation::setValue(float q0, float q1, float q2, float q3)
{
  SbVec4f q(q0, q1, q2, q3);
  const float len = q.normalize();
  // Covers zero, NaN and infinite lengths, so no such quaternion is stored.
  if (!(len > 0.0f) || !std::isfinite(len)) q.setValue(0.0f, 0.0f, 0.0f, 1.0f);
  for (int i = 0; i < 4; ++i) quat[i] = q[i];
  return *this;
}

SbRotation &
SbRotation::setValue(const SbMatrix & m)
{
  double a[3][3];
  for (int i = 0; i < 3; ++i) {
    SbVec3d row(m[i][0], m[i][1], m[i][2]);
    // Takes out scaling, which would otherwise distort the diagonal sums below.
    row.normalize();
    for (int j = 0; j < 3; ++j) a[i][j] = row[j];
  }
  // The largest of w, x, y, z is taken from the diagonal, the others from the
  // off-diagonal sums and differences, which keeps the division well away from zero.
  const double trace = a[0][0] + a[1][1] + a[2][2];
  double q[4];
  // 4w^2 is 1 + trace and 4x^2 is 1 + 2 * a[0][0] - trace, so w is the largest exactly when the
  // trace is at least every diagonal element.
  if (trace >= a[0][0] && trace >= a[1][1] && trace >= a[2][2]) {
    const double w = 0.5 * std::sqrt(std::max(0.0, 1.0 + trace));
    const double f = 0.25 / w;
    q[0] = (a[1][2] - a[2][1]) * f;
    q[1] = (a[2][0] - a[0][2]) * f;
    q[2] = (a[0][1] - a[1][0]) * f;
    q[3] = w;
  } else {
    const int i = a[0][0] >= a[1][1] && a[0][0] >= a[2][2] ? 0 : (a[1][1] >= a[2][2] ? 1 : 2);
    // Cyclic successors of i, which let one set of formulas serve x, y and z. A half turn about x
    // has the diagonal (1, -1, -1): i = 0, qi = 1 and the quaternion is (1, 0, 0, 0).
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    // Clamping at zero keeps rounding from handing sqrt a negative number.
    const double qi = 0.5 * std::sqrt(std::max(0.0, 1.0 + a[i][i] - a[j][j] - a[k][k]));
    const double f = 0.25 / qi;
    q[i] = qi;
    q[j] = (a[i][j] + a[j][i]) * f;
    q[k] = (a[i][k] + a[k][i]) * f;
    q[3] = (a[j][k] - a[k][j]) * f;
  }
  return setValue(float(q[0]), float(q[1]), float(q[2]), float(q[3]));
}

SbRotation &
SbRotation::setValue(const SbVec3f & axis, float radians)
{
  SbVec3d a(axis);
  // The axis may have any nonzero length; a NaN axis or a non-finite angle also ends as the
  // identity.
  if (!(a.normalize() > 0.0) || !std::isfinite(radians)) return setValue(0.0f, 0.0f, 0.0f, 1.0f);
  const double half = 0.5 * static_cast<double>(radians);
  const SbVec3d v = a * std::sin(half);
  return setValue(float(v[0]), float(v[1]), float(v[2]), float(std::cos(half)));
}

SbRotation &
SbRotation::setValue(const SbVec3f & from, const SbVec3f & to)
{
  SbVec3d f(from), t(to);
  if (!(f.normalize() > 0.0) || !(t.normalize() > 0.0)) return setValue(0.0f, 0.0f, 0.0f, 1.0f);
  // (f x t, 1 + f . t) is the wanted quaternion scaled by 2 cos(angle / 2),
  // so normalising it is enough; it only vanishes for opposite directions.
  const SbVec3d c = f.cross(t);
  const double w = 1.0 + f.dot(t);
  // Opposite directions leave no unique axis, so any perpendicular one serves; w = 0 makes it a
  // half turn.
  if (c.length() + std::fabs(w) < 1e-7) {
    const SbVec3d axis = perpendicular(f);
    return setValue(float(axis[0]), float(axis[1]), float(axis[2]), 0.0f);
  }
  return setValue(float(c[0]), float(c[1]), float(c[2]), float(w));
}

// Negating the vector part inverts the rotation only because the quaternion has unit length.
SbRotation &
SbRotation::invert()
{
  quat[0] = -quat[0];
  quat[1] = -quat[1];
  quat[2] = -quat[2];
  return *this;
}

SbRotation &
SbRotation::operator*=(const SbRotation & q)
{
  // Both operands are copied before the store, so r *= r works. Storing through setValue
  // renormalises, which stops rounding errors from piling up over long products.
  const Quat r = hamilton(quatOf(q.quat), quatOf(quat));
  return setValue(float(r.v[0]), float(r.v[1]), float(r.v[2]), float(r.w));
}

SbBool
SbRotation::equals(const SbRotation & r, float tolerance) const
{
  const SbVec4f a(quat), b(r.quat);
  return a.equals(b, tolerance) || a.equals(-b, tolerance);
}

void
SbRotation::multVec(const SbVec3f & src, SbVec3f & dst) const
{
  // src is copied here and dst written last, so both may be the same vector.
  const SbVec3d u(quat[0], quat[1], quat[2]), v(src);
  const SbVec3d uv = u.cross(v);
  dst.setValue(v + uv * (2.0 * quat[3]) + u.cross(uv) * 2.0);
}

void
SbRotation::scaleAngle(float s)
{
  SbVec3f axis;
  float radians;
  getValue(axis, radians);
  setValue(axis, radians * s);
}

SbRotation
SbRotation::slerp(const SbRotation & r0, const SbRotation & r1, float t)
{
  const Quat a = quatOf(r0.quat);
  Quat b = quatOf(r1.quat);
  double cosine = a.v.dot(b.v) + a.w * b.w;
  // q and -q are the same rotation, but a negative cosine means the long way round; flipping b
  // picks the shorter arc.
  if (cosine < 0.0) {
    b = Quat{-b.v, -b.w};
    cosine = -cosine;
  }
  double wa = 1.0 - t, wb = t;
  // Nearly equal rotations keep the linear weights: the sine would approach zero, and a cosine
  // rounded above 1 would make acos return NaN. The constructor normalises the blend.
  if (cosine < 1.0 - 1e-6) {
    const double angle = std::acos(cosine);
    const double sine = std::sin(angle);
    wa = std::sin((1.0 - t) * angle) / sine;
    wb = std::sin(t * angle) / sine;
  }
  const SbVec3d v = a.v * wa + b.v * wb;
  return SbRotation(float(v[0]), float(v[1]), float(v[2]), float(a.w * wa + b.w * wb));
}
