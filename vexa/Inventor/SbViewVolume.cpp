/*
 * Describes a camera's visible region by an eye point, a sight direction, near and far distances
 * and three corners of the near rectangle. ortho(), frustum() and perspective() set that state,
 * and the camera methods and transform() move it. Matrices are rebuilt from it on request through
 * getCameraAxes() and serve screen projection and culling. Point and line queries instead start at
 * getNearPoint() and slide along the sight line with alongSight(). The distances are measured
 * along projDir, so it has to stay at unit length.
 */
#include <Inventor/SbViewVolume.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/SbVec4f.h>
#include <Inventor/errors/SoDebugError.h>

#include <algorithm>
#include <cmath>

namespace {

// 1 / x, or 0 for a degenerate extent so projections stay finite.
float
reciprocal(float x)
{
  return x != 0.0f ? 1.0f / x : 0.0f;
}

// A principal axis perpendicular to the principal axis closest to v, so never parallel to v.
SbVec3f
perpendicularAxis(const SbVec3f & v)
{
  // The choice is cyclic: closest to x gives y, y gives z, and z gives x.
  const SbVec3f closest = v.getClosestAxis();
  return SbVec3f(closest[2] != 0.0f ? 1.0f : 0.0f, closest[0] != 0.0f ? 1.0f : 0.0f, closest[1] != 0.0f ? 1.0f : 0.0f);
}

// Turns the plane so that inside lies on its non-negative side. Normal and distance are negated
// together, which keeps the same points on the plane.
SbPlane
facing(const SbPlane & plane, const SbVec3f & inside)
{
  if (plane.getDistance(inside) >= 0.0f) return plane;
  return SbPlane(-plane.getNormal(), -plane.getDistanceFromOrigin());
}

} // namespace

// Puts the eye at the origin looking down -z, so any earlier camera movement is discarded. The
// upper right corner is not stored; it follows from the other three.
void
SbViewVolume::setNearRectangle(float left, float right, float bottom, float top, float nearval, float farval)
{
  projPoint.setValue(0.0f, 0.0f, 0.0f);
  projDir.setValue(0.0f, 0.0f, -1.0f);
  nearDist = nearval;
  nearToFar = farval - nearval;
  llf.setValue(left, bottom, -nearval);
  lrf.setValue(right, bottom, -nearval);
  ulf.setValue(left, top, -nearval);
}

void
SbViewVolume::ortho(float left, float right, float bottom, float top, float nearval, float farval)
{
  type = ORTHOGRAPHIC;
  setNearRectangle(left, right, bottom, top, nearval, farval);
}

void
SbViewVolume::frustum(float left, float right, float bottom, float top, float nearval, float farval)
{
  type = PERSPECTIVE;
  setNearRectangle(left, right, bottom, top, nearval, farval);
}

void
SbViewVolume::perspective(float fovy, float aspect, float nearval, float farval)
{
  // fovy is the full angle in radians. With nearval 1, fovy pi/2 and aspect 2, halfHeight is 1 and
  // halfWidth is 2.
  const float halfHeight = nearval * std::tan(0.5f * fovy);
  const float halfWidth = halfHeight * aspect;
  frustum(-halfWidth, halfWidth, -halfHeight, halfHeight, nearval, farval);
}

// Builds a right-handed orthonormal frame: z points against the sight, y is the near rectangle's
// left edge without its part along z, and x completes the two.
void
SbViewVolume::getCameraAxes(SbVec3f & x, SbVec3f & y, SbVec3f & z) const
{
  z = -projDir;
  if (!(z.normalize() > 0.0f)) z.setValue(0.0f, 0.0f, 1.0f);
  const SbVec3f up = ulf - llf;
  y = up - z * up.dot(z);
  // A rectangle without height, or with its edge along z, gives no up direction, so one
  // perpendicular to z is made up. That cross product can be shorter than 1, hence the second
  // normalize().
  if (!(y.normalize() > 0.0f)) y = perpendicularAxis(z).cross(z);
  y.normalize();
  x = y.cross(z);
}

void
SbViewVolume::getMatrices(SbMatrix & affine, SbMatrix & proj) const
{
  SbVec3f x, y, z;
  getCameraAxes(x, y, z);
  // Points are row vectors, so the axes fill the columns and the eye's offset sits in the bottom
  // row.
  affine = SbMatrix(x[0], y[0], z[0], 0.0f, x[1], y[1], z[1], 0.0f, x[2], y[2], z[2], 0.0f, -projPoint.dot(x),
                    -projPoint.dot(y), -projPoint.dot(z), 1.0f);

  // Window edges are measured from the eye, so an off-center window stays off-center.
  const float left = (llf - projPoint).dot(x), right = (lrf - projPoint).dot(x);
  const float bottom = (llf - projPoint).dot(y), top = (ulf - projPoint).dot(y);
  const float n = nearDist, f = nearDist + nearToFar;
  const float rw = reciprocal(right - left), rh = reciprocal(top - bottom), rd = reciprocal(f - n);

  proj.makeIdentity();
  if (type == PERSPECTIVE) {
    proj[0][0] = 2.0f * n * rw;
    proj[1][1] = 2.0f * n * rh;
    proj[2][0] = (right + left) * rw;
    proj[2][1] = (top + bottom) * rh;
    proj[2][2] = -(f + n) * rd;
    // Makes w the depth in front of the eye. With n = 1 and f = 3, depth 1 gives z/w = -1 and
    // depth 3 gives 3/3 = 1.
    proj[2][3] = -1.0f;
    proj[3][2] = -2.0f * f * n * rd;
    proj[3][3] = 0.0f;
  } else {
    proj[0][0] = 2.0f * rw;
    proj[1][1] = 2.0f * rh;
    proj[2][2] = -2.0f * rd;
    proj[3][0] = -(right + left) * rw;
    proj[3][1] = -(top + bottom) * rh;
    proj[3][2] = -(f + n) * rd;
  }
}

SbMatrix
SbViewVolume::getMatrix() const
{
  SbMatrix affine, proj;
  getMatrices(affine, proj);
  // With row vectors the left factor applies first: world to camera, then projection.
  return affine * proj;
}

SbMatrix
SbViewVolume::getCameraSpaceMatrix() const
{
  SbMatrix affine, proj;
  getMatrices(affine, proj);
  return affine;
}

SbVec3f
SbViewVolume::getNearPoint(const SbVec2f & normPoint) const
{
  // (0, 0) is the lower left corner and (1, 1) the upper right. Nothing is clamped, so values
  // outside that range land outside the rectangle.
  return llf + (lrf - llf) * normPoint[0] + (ulf - llf) * normPoint[1];
}

// Moves nearPoint to the given depth, measured along projDir and not along the slanted ray. In
// perspective, an offset of 1 sideways at depth 1 becomes 5 at depth 5. Otherwise, or when the
// depth cannot be divided by, the point shifts parallel to projDir.
SbVec3f
SbViewVolume::alongSight(const SbVec3f & nearPoint, float distFromEye) const
{
  const SbVec3f offset = nearPoint - projPoint;
  const float depth = offset.dot(projDir);
  if (type == PERSPECTIVE && depth > 0.0f) return projPoint + offset * (distFromEye / depth);
  return nearPoint + projDir * (distFromEye - depth);
}

void
SbViewVolume::projectPointToLine(const SbVec2f & pt, SbLine & line) const
{
  const SbVec3f nearPoint = getNearPoint(pt);
  const SbVec3f sight = type == PERSPECTIVE ? nearPoint - projPoint : projDir;
  // A near point that coincides with the eye gives no direction, so projDir stands in.
  line.setPosDir(nearPoint, sight != SbVec3f(0.0f, 0.0f, 0.0f) ? sight : projDir);
}

void
SbViewVolume::projectPointToLine(const SbVec2f & pt, SbVec3f & line0, SbVec3f & line1) const
{
  line0 = getNearPoint(pt);
  line1 = alongSight(line0, nearDist + nearToFar);
}

void
SbViewVolume::projectToScreen(const SbVec3f & src, SbVec3f & dst) const
{
  SbVec3f ndc;
  getMatrix().multVecMatrix(src, ndc);
  // Maps -1..1 to 0..1 on each axis, with depth 0 at the near plane and 1 at the far plane.
  dst.setValue(0.5f * (ndc[0] + 1.0f), 0.5f * (ndc[1] + 1.0f), 0.5f * (ndc[2] + 1.0f));
}

SbVec2f
SbViewVolume::projectBox(const SbBox3f & box) const
{
  if (box.isEmpty()) return SbVec2f(0.0f, 0.0f);
  SbBox3f ndc(box);
  ndc.transform(getMatrix());
  const SbVec3f size = ndc.getSize();
  // The whole window spans 2 units here, so half the size is the fraction covered. The box is not
  // clipped, so the result can exceed 1.
  return SbVec2f(0.5f * size[0], 0.5f * size[1]);
}

SbPlane
SbViewVolume::getPlane(float distFromEye) const
{
  return SbPlane(-projDir, projPoint + projDir * distFromEye);
}

SbVec3f
SbViewVolume::getSightPoint(float distFromEye) const
{
  // The perspective sight line leaves the eye along projDir even if the window is off-center; the
  // orthographic one runs through the window's center.
  if (type == PERSPECTIVE) return projPoint + projDir * distFromEye;
  return alongSight(getNearPoint(SbVec2f(0.5f, 0.5f)), distFromEye);
}

SbVec3f
SbViewVolume::getPlanePoint(float distFromEye, const SbVec2f & normPoint) const
{
  return alongSight(getNearPoint(normPoint), distFromEye);
}

SbRotation
SbViewVolume::getAlignRotation(SbBool rightAngleOnly) const
{
  SbVec3f x, y, z;
  getCameraAxes(x, y, z);
  if (rightAngleOnly) {
    x = x.getClosestAxis();
    // Removing the part along the snapped x keeps y from snapping to that same axis, so the three
    // results stay perpendicular.
    SbVec3f rest = y - x * y.dot(x);
    y = rest.normalize() > 0.0f ? rest.getClosestAxis() : perpendicularAxis(x);
    z = x.cross(y);
  }
  return SbRotation(SbMatrix(x[0], x[1], x[2], 0.0f, y[0], y[1], y[2], 0.0f, z[0], z[1], z[2], 0.0f, 0.0f, 0.0f,
                             0.0f, 1.0f));
}

float
SbViewVolume::getWorldToScreenScale(const SbVec3f & worldCenter, float normRadius) const
{
  float width = getWidth();
  if (type == PERSPECTIVE && nearDist > 0.0f) {
    // The visible width grows in proportion to depth: width 2 at near distance 1 becomes 20 at
    // depth 10, so normRadius 0.5 gives 10.
    const float depth = std::fabs((worldCenter - projPoint).dot(projDir));
    width *= depth / nearDist;
  }
  return normRadius * width;
}

SbViewVolume
SbViewVolume::narrow(float left, float bottom, float right, float top) const
{
  SbViewVolume narrowed(*this);
  // Corners are read from this volume, not from the copy, so each fraction refers to the original
  // rectangle.
  narrowed.llf = getNearPoint(SbVec2f(left, bottom));
  narrowed.lrf = getNearPoint(SbVec2f(right, bottom));
  narrowed.ulf = getNearPoint(SbVec2f(left, top));
  return narrowed;
}

SbViewVolume
SbViewVolume::zNarrow(float nearval, float farval) const
{
  if (!(nearval > farval)) {
    SoDebugError::postWarning("SbViewVolume::zNarrow",
                              "near (%g) must be greater than far (%g) along zVector(); volume unchanged",
                              static_cast<double>(nearval), static_cast<double>(farval));
    return *this;
  }
  // Depths along zVector() are negative in front of the eye, hence the sign changes. The range can
  // only shrink: with near 1 and far 10, (-2, -20) gives 2 to 10. A far value short of the new
  // near is raised to it.
  const float newNear = std::max(-nearval, nearDist);
  const float newFar = std::max(newNear, std::min(-farval, nearDist + nearToFar));
  SbViewVolume narrowed(*this);
  // The corners must follow the near plane; in perspective the rectangle grows with its distance.
  narrowed.llf = alongSight(llf, newNear);
  narrowed.lrf = alongSight(lrf, newNear);
  narrowed.ulf = alongSight(ulf, newNear);
  narrowed.nearDist = newNear;
  narrowed.nearToFar = newFar - newNear;
  return narrowed;
}

void
SbViewVolume::scaleNearRectangle(const char * source, float xFactor, float yFactor)
{
  // Written as a negation so that NaN is refused along with zero and negative factors.
  if (!(xFactor > 0.0f && yFactor > 0.0f)) {
    SoDebugError::post(source, "factor %g is not positive; volume unchanged",
                       double(xFactor > 0.0f ? yFactor : xFactor));
    return;
  }
  // Center and half extents are taken before any corner is overwritten, since all of them depend
  // on the old corners.
  const SbVec3f center = getNearPoint(SbVec2f(0.5f, 0.5f));
  const SbVec3f halfWidth = (lrf - llf) * (0.5f * xFactor);
  const SbVec3f halfHeight = (ulf - llf) * (0.5f * yFactor);
  llf = center - halfWidth - halfHeight;
  lrf = center + halfWidth - halfHeight;
  ulf = center - halfWidth + halfHeight;
}

void
SbViewVolume::scale(float factor)
{
  scaleNearRectangle("SbViewVolume::scale", factor, factor);
}

void
SbViewVolume::scaleWidth(float ratio)
{
  scaleNearRectangle("SbViewVolume::scaleWidth", ratio, 1.0f);
}

void
SbViewVolume::scaleHeight(float ratio)
{
  scaleNearRectangle("SbViewVolume::scaleHeight", 1.0f, ratio);
}

void
SbViewVolume::rotateCamera(const SbRotation & q)
{
  // Corners turn about the eye, which stays in place.
  for (SbVec3f * corner : {&llf, &lrf, &ulf}) {
    SbVec3f offset;
    q.multVec(*corner - projPoint, offset);
    *corner = projPoint + offset;
  }
  q.multVec(projDir, projDir);
  // Keeps rounding errors from building up over repeated rotations.
  projDir.normalize();
}

void
SbViewVolume::translateCamera(const SbVec3f & v)
{
  projPoint += v;
  llf += v;
  lrf += v;
  ulf += v;
}

void
SbViewVolume::transform(const SbMatrix & matrix)
{
  // Near and far are carried through the matrix as points because scaling changes the distances: a
  // uniform scale by 2 doubles both. They must be computed before the loop moves projPoint.
  SbVec3f nearPoint = projPoint + projDir * nearDist;
  SbVec3f farPoint = projPoint + projDir * (nearDist + nearToFar);
  for (SbVec3f * p : {&projPoint, &llf, &lrf, &ulf, &nearPoint, &farPoint}) matrix.multVecMatrix(*p, *p);
  SbVec3f dir;
  matrix.multDirMatrix(projDir, dir);
  // A matrix that collapses the sight direction leaves the old one in use.
  if (dir.normalize() > 0.0f) projDir = dir;
  nearDist = (nearPoint - projPoint).dot(projDir);
  nearToFar = (farPoint - projPoint).dot(projDir) - nearDist;
}

// Returns the rectangle's own left edge, not made perpendicular to the sight as in
// getCameraAxes(); without height it is (0, 0, 0).
SbVec3f
SbViewVolume::getViewUp() const
{
  SbVec3f up = ulf - llf;
  up.normalize();
  return up;
}

void
SbViewVolume::getViewVolumePlanes(SbPlane planes[6]) const
{
  // Each side plane holds an edge of the near rectangle and the sight line
  // through one of its ends, so a volume without depth still has sides.
  const SbVec3f urf = lrf + ulf - llf;
  // The rectangle's center serves as the reference point for turning the side planes inward.
  const SbVec3f inside = getNearPoint(SbVec2f(0.5f, 0.5f));
  const SbVec3f edges[4][2] = {{llf, ulf}, {llf, lrf}, {lrf, urf}, {ulf, urf}};
  for (int i = 0; i < 4; ++i) {
    const SbVec3f & a = edges[i][0];
    const SbVec3f sight = type == PERSPECTIVE ? a - projPoint : projDir;
    planes[i] = facing(SbPlane(a, edges[i][1], a + sight), inside);
  }
  // Near faces along the sight and far faces back, so these two normals also point into the
  // volume.
  planes[4] = SbPlane(projDir, projPoint + projDir * nearDist);
  planes[5] = SbPlane(-projDir, projPoint + projDir * (nearDist + nearToFar));
}

SbBool
SbViewVolume::intersect(const SbVec3f & point) const
{
  SbVec4f clip;
  getMatrix().multVecMatrix(SbVec4f(point[0], point[1], point[2], 1.0f), clip);
  const float w = clip[3];
  // Comparing against w avoids a division and rejects points behind a perspective eye, where w is
  // negative and no value fits between -w and w. Points on the boundary count as inside.
  return -w <= clip[0] && clip[0] <= w && -w <= clip[1] && clip[1] <= w && -w <= clip[2] && clip[2] <= w;
}

SbBool
SbViewVolume::intersect(const SbBox3f & box) const
{
  int cullBits = 7;
  // An empty box is ruled out before its corners are tested.
  return !box.isEmpty() && !box.outside(getMatrix(), cullBits);
}
