/*
 * Turns one polygon into triangles of corner numbers. triangulate() flattens the outline onto an
 * axis plane, then repeatedly cuts off an ear and drops its tip from the list of remaining
 * corners. The flat copy is mirrored when needed so that the ear tests can assume counterclockwise
 * order, while the numbers handed out keep the caller's order.
 */
#include <Inventor/misc/SoPolygonTriangulator.h>

#include <Inventor/SbVec2f.h>

#include <cmath>

namespace {

void
fan(const std::vector<int> & corners, std::vector<int> & triangles)
{
  for (size_t i = 2; i < corners.size(); ++i)
    triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
}

// The polygon projected onto the axis plane its normal is closest to,
// turned so that it winds counterclockwise there.
std::vector<SbVec2f>
project(const SbVec3f * points, int n, float & winding)
{
  // Summed over the whole outline, so a concave or collinear corner cannot flip or cancel the
  // normal as one cross product could.
  SbVec3f normal(0.0f, 0.0f, 0.0f);
  for (int i = 0; i < n; ++i) {
    const SbVec3f & a = points[i];
    const SbVec3f & b = points[(i + 1) % n];
    normal += SbVec3f((a[1] - b[1]) * (a[2] + b[2]), (a[2] - b[2]) * (a[0] + b[0]), (a[0] - b[0]) * (a[1] + b[1]));
  }
  int drop = 0;
  for (int axis = 1; axis < 3; ++axis)
    if (std::fabs(normal[axis]) > std::fabs(normal[drop])) drop = axis;
  // Cyclic order keeps the plane right-handed: dropping z gives (x, y), dropping y gives (z, x). A
  // negative normal then needs just v negated.
  const int u = (drop + 1) % 3;
  const int v = (drop + 2) % 3;
  winding = normal[drop] < 0.0f ? -1.0f : 1.0f;
  std::vector<SbVec2f> flat(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) flat[static_cast<size_t>(i)].setValue(points[i][u], points[i][v] * winding);
  return flat;
}

float
cross(const SbVec2f & a, const SbVec2f & b, const SbVec2f & c)
{
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

SbBool
inside(const SbVec2f & p, const SbVec2f & a, const SbVec2f & b, const SbVec2f & c)
{
  // A point on the border counts as inside and blocks the ear.
  return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

// TRUE when corner i of the remaining outline is an ear: convex, and no
// other corner lies in its triangle.
SbBool
isEar(const std::vector<SbVec2f> & flat, const std::vector<int> & left, size_t i)
{
  const size_t n = left.size();
  const SbVec2f & a = flat[static_cast<size_t>(left[(i + n - 1) % n])];
  const SbVec2f & b = flat[static_cast<size_t>(left[i])];
  const SbVec2f & c = flat[static_cast<size_t>(left[(i + 1) % n])];
  if (cross(a, b, c) <= 0.0f) return FALSE;
  for (size_t j = 0; j < n; ++j) {
    if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
    const SbVec2f & p = flat[static_cast<size_t>(left[j])];
    // A repeated point touches the triangle without entering it; as borders count as inside, it
    // would otherwise block the ear.
    if (p == a || p == b || p == c) continue;
    if (inside(p, a, b, c)) return FALSE;
  }
  return TRUE;
}

} // namespace

void
SoPolygonTriangulator::triangulate(const SbVec3f * points, int n, std::vector<int> & triangles)
{
  if (n < 3 || !points) return;
  std::vector<int> left(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) left[static_cast<size_t>(i)] = i;
  if (n == 3 || n > MAX_CLIPPED_CORNERS) {
    fan(left, triangles);
    return;
  }
  float winding = 1.0f;
  const std::vector<SbVec2f> flat = project(points, n, winding);
  while (left.size() > 3) {
    // The list's size stands for "no ear found".
    size_t ear = left.size();
    for (size_t i = 0; i < left.size() && ear == left.size(); ++i)
      if (isEar(flat, left, i)) ear = i;
    if (ear == left.size()) break;
    const size_t m = left.size();
    triangles.insert(triangles.end(), {left[(ear + m - 1) % m], left[ear], left[(ear + 1) % m]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  // Usually three corners remain: a pentagon gives two ears and this last triangle, n - 2 = 3.
  fan(left, triangles);
}
