/*
 * Checks the sphere mesh that HQSphereGenerator builds by refining an octahedron: exact output at
 * the coarsest level, then size, shape and facing at finer ones. The generator fills a point tree
 * and a list of indices into it, three per triangle. Its static counts are compared with generated
 * meshes and, for the highest levels, tested without building one.
 */
#include <lorvex/misc/HQSphereGenerator.h>

#include <Inventor/SbBSPTree.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

std::vector<int>
asVector(const SbList<int> & list)
{
  return std::vector<int>(list.getArrayPtr(), list.getArrayPtr() + list.getLength());
}

TEST(SphereGenerator, LevelOneIsTheOctahedronCounterClockwise)
{
  HQSphereGenerator generator;
  // Levels below 1 build level 1.
  for (int level : {1, 0, -3}) {
    SbBSPTree points;
    SbList<int> indices;
    generator.generate(level, points, indices);
    // Points are numbered in the order in which the triangles first use them, so a change in the
    // order of the faces changes this list too.
    const SbVec3f order[6] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    ASSERT_EQ(points.numPoints(), 6) << level;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(points.getPoint(i), order[i]) << i;
    EXPECT_EQ(asVector(indices), (std::vector<int>{0, 1, 2, 3, 1, 0, 4, 1, 3, 2, 1, 4, 5, 0, 2, 5, 3, 0, 5, 4, 3, 5, 2, 4}));
  }
}

TEST(SphereGenerator, FinerLevelsStayWeldedOnTheUnitSphereFacingOut)
{
  HQSphereGenerator generator;
  struct Case {
    int level, points, indices;
  };
  // Each level splits a triangle into four: 8 * 4^(level - 1) triangles and half as many points
  // plus 2. Level 2 has 32 triangles, 96 indices and 18 points; unshared corners would make 96
  // points.
  for (const Case & c : {Case{2, 18, 96}, Case{3, 66, 384}, Case{5, 1026, 6144}}) {
    SbBSPTree points;
    SbList<int> indices;
    generator.generate(c.level, points, indices);
    EXPECT_EQ(points.numPoints(), c.points);
    EXPECT_EQ(points.numPoints(), HQSphereGenerator::numPoints(c.level));
    ASSERT_EQ(indices.getLength(), c.indices);
    EXPECT_EQ(indices.getLength(), 3 * HQSphereGenerator::numTriangles(c.level));
    for (int i = 0; i < points.numPoints(); ++i) EXPECT_NEAR(points.getPoint(i).length(), 1.0f, 1e-6f);
    for (int t = 0; t < indices.getLength(); t += 3) {
      const SbVec3f a = points.getPoint(indices[t]), b = points.getPoint(indices[t + 1]),
                    c2 = points.getPoint(indices[t + 2]);
      // The corner sum points from the centre through the triangle, so a positive product means
      // counter-clockwise seen from outside.
      EXPECT_GT((b - a).cross(c2 - a).dot(a + b + c2), 0.0f) << "triangle " << t / 3;
    }
  }
}

TEST(SphereGenerator, GeneratingAgainReplacesTheOutput)
{
  HQSphereGenerator generator;
  SbBSPTree points;
  SbList<int> indices;
  generator.generate(3, points, indices);
  // A copy, because the next call overwrites indices.
  const std::vector<int> first = asVector(indices);
  generator.generate(3, points, indices);
  EXPECT_EQ(points.numPoints(), 66);
  EXPECT_EQ(asVector(indices), first);
}

TEST(SphereGenerator, LevelsBeyondTwelveBuildTwelve)
{
  for (int level : {13, 40, INT_MAX}) {
    EXPECT_EQ(HQSphereGenerator::builtLevel(level), 12);
    EXPECT_EQ(HQSphereGenerator::numTriangles(level), 33554432);
    EXPECT_EQ(HQSphereGenerator::numPoints(level), 16777218);
  }
  EXPECT_EQ(HQSphereGenerator::numTriangles(1), 8);
  EXPECT_EQ(HQSphereGenerator::numTriangles(-5), 8);
}

TEST(SphereGenerator, NormalizeAndMidpoint)
{
  EXPECT_EQ(HQSphereGenerator::normalize(SbVec3f(0, 0, 0)), SbVec3f(0, 0, 0));
  EXPECT_TRUE(nearVec3(HQSphereGenerator::normalize(SbVec3f(3, 0, 4)), SbVec3f(0.6f, 0, 0.8f), 1e-7f));
  // The midpoint is the plain average, about 0.71 long here, and reaches the sphere only once
  // normalized.
  EXPECT_EQ(HQSphereGenerator::midpoint(SbVec3f(1, 0, 0), SbVec3f(0, 1, 0)), SbVec3f(0.5f, 0.5f, 0));
}

} // namespace
