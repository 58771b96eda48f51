#ifndef LORVEX_TESTS_NORMALS_MESHES_H
#define LORVEX_TESTS_NORMALS_MESHES_H

#include <Inventor/SbVec3f.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Small meshes with known normals, and the checks the normal tests share.

typedef std::vector<SbVec3f> Polygon;

const float halfPi = 1.57079632679f;

// The cube from -1 to 1, its faces counterclockwise seen from outside, in
// the order +x, -x, +y, -y, +z, -z.
inline std::vector<Polygon>
cubeFaces()
{
  return {
      {SbVec3f(1, -1, -1), SbVec3f(1, 1, -1), SbVec3f(1, 1, 1), SbVec3f(1, -1, 1)},
      {SbVec3f(-1, -1, -1), SbVec3f(-1, -1, 1), SbVec3f(-1, 1, 1), SbVec3f(-1, 1, -1)},
      {SbVec3f(-1, 1, -1), SbVec3f(-1, 1, 1), SbVec3f(1, 1, 1), SbVec3f(1, 1, -1)},
      {SbVec3f(-1, -1, -1), SbVec3f(1, -1, -1), SbVec3f(1, -1, 1), SbVec3f(-1, -1, 1)},
      {SbVec3f(-1, -1, 1), SbVec3f(1, -1, 1), SbVec3f(1, 1, 1), SbVec3f(-1, 1, 1)},
      {SbVec3f(-1, -1, -1), SbVec3f(-1, 1, -1), SbVec3f(1, 1, -1), SbVec3f(1, -1, -1)},
  };
}

inline std::vector<SbVec3f>
cubeFaceNormals()
{
  return {SbVec3f(1, 0, 0),  SbVec3f(-1, 0, 0), SbVec3f(0, 1, 0),
          SbVec3f(0, -1, 0), SbVec3f(0, 0, 1),  SbVec3f(0, 0, -1)};
}

// A sphere of radius 1 in quads, with triangles at the poles. Shared
// corners are computed once per grid point, so equal positions are
// bit-identical, as a shape would give them.
inline std::vector<Polygon>
sphereFaces(int slices, int stacks)
{
  auto point = [&](int stack, int slice) {
    if (stack == 0) return SbVec3f(0, 1, 0);
    if (stack == stacks) return SbVec3f(0, -1, 0);
    const double theta = M_PI * stack / stacks;
    const double phi = 2.0 * M_PI * (slice % slices) / slices;
    return SbVec3f(float(std::sin(theta) * std::sin(phi)), float(std::cos(theta)),
                   float(std::sin(theta) * std::cos(phi)));
  };
  // Each quad runs down its slice and back up the next one, which is
  // counterclockwise seen from outside; at the poles a corner drops out.
  std::vector<Polygon> faces;
  for (int stack = 0; stack < stacks; ++stack) {
    for (int slice = 0; slice < slices; ++slice) {
      Polygon face{point(stack, slice), point(stack + 1, slice)};
      if (stack + 1 < stacks) face.push_back(point(stack + 1, slice + 1));
      if (stack > 0) face.push_back(point(stack, slice + 1));
      faces.push_back(face);
    }
  }
  return faces;
}

inline void
expectUnit(const SbVec3f & normal)
{
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(std::isfinite(normal[i])) << "component " << i;
  EXPECT_NEAR(normal.length(), 1.0f, 1e-5f);
}

inline void
expectNear(const SbVec3f & actual, const SbVec3f & expected, float tolerance = 1e-5f)
{
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

#endif
