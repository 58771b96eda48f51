#include <Inventor/misc/SoPolygonTriangulator.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Signed area in the plane z = 0 (counterclockwise positive).
float
area(const SbVec3f & a, const SbVec3f & b, const SbVec3f & c)
{
  return 0.5f * ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
}

float
polygonArea(const std::vector<SbVec3f> & points)
{
  float sum = 0.0f;
  for (size_t i = 1; i + 1 < points.size(); ++i) sum += area(points[0], points[i], points[i + 1]);
  return sum;
}

// The triangles cover the polygon exactly when each keeps the polygon's
// winding and their areas add up to the polygon's.
TEST(PolygonTriangulator, CutsPolygonsIntoTrianglesOfTheirWinding)
{
  const std::vector<std::vector<SbVec3f>> polygons = {
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},                        // square
      {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},  // L shape
      {{0, 2, 0}, {1, 1, 0}, {1, 2, 0}, {2, 0, 0}, {0, 0, 0}},             // clockwise, with a notch
      {{2, 2, 0}, {1, 0.5f, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}},          // notch at the first corner
  };
  for (const std::vector<SbVec3f> & polygon : polygons) {
    SCOPED_TRACE(polygon.size());
    std::vector<int> triangles;
    SoPolygonTriangulator::triangulate(polygon.data(), static_cast<int>(polygon.size()), triangles);
    ASSERT_EQ(triangles.size(), 3 * (polygon.size() - 2));
    const float whole = polygonArea(polygon);
    float sum = 0.0f;
    for (size_t t = 0; t < triangles.size(); t += 3) {
      const float part = area(polygon[triangles[t]], polygon[triangles[t + 1]], polygon[triangles[t + 2]]);
      EXPECT_GT(part * whole, 0.0f) << "triangle " << t / 3 << " turns round";
      sum += part;
    }
    EXPECT_NEAR(sum, whole, 1e-5f);
  }
}

// Outlines without an ear, and polygons too large to clip, become fans.
TEST(PolygonTriangulator, FallsBackToFans)
{
  const std::vector<SbVec3f> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  std::vector<int> triangles;
  SoPolygonTriangulator::triangulate(line.data(), 4, triangles);
  EXPECT_EQ(triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));

  std::vector<SbVec3f> circle;
  const int n = SoPolygonTriangulator::MAX_CLIPPED_CORNERS + 1;
  for (int i = 0; i < n; ++i)
    circle.emplace_back(std::cos(6.2831853f * i / n), std::sin(6.2831853f * i / n), 0.0f);
  triangles.clear();
  SoPolygonTriangulator::triangulate(circle.data(), n, triangles);
  ASSERT_EQ(triangles.size(), static_cast<size_t>(3 * (n - 2)));
  EXPECT_EQ(triangles[3 * (n - 3)], 0);

  triangles.clear();
  SoPolygonTriangulator::triangulate(circle.data(), 2, triangles);
  EXPECT_TRUE(triangles.empty());
}

} // namespace
