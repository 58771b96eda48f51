#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>

#include "ShapeTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BadCase {
  const char * name;
  std::string scene;
  const char * warningPart;  // what the one warning says
  int triangles;
  int segments;
  int points;
};

std::ostream &
operator<<(std::ostream & out, const BadCase & c)
{
  return out << c.name;
}

class BadIndices : public ::testing::TestWithParam<BadCase> {};

// Bad values are skipped or clamped with one warning per traversal, and
// the shape still delivers what is usable.
TEST_P(BadIndices, AreSkippedWithOneWarning)
{
  const BadCase & c = GetParam();
  SceneHolder scene(c.scene);
  ASSERT_NE(scene.get(), nullptr);
  DebugErrorCapture errors;
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 1) << errors.describe();
  EXPECT_EQ(errors.count(), 1) << errors.describe();
  EXPECT_TRUE(errors.contains(c.warningPart)) << errors.describe();
  EXPECT_EQ(primitives.triangles(), c.triangles);
  EXPECT_EQ(primitives.segments(), c.segments);
  EXPECT_EQ(primitives.points(), c.points);
}

const std::string squares = twoSquares();

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadIndices,
    ::testing::Values(
        BadCase{"CoordIndexOutOfRange", squares + "IndexedFaceSet { coordIndex [ 0, 1, 99, 2, -1, 4, -5, 5, 6 ] }",
                "coordinate indices", 2, 0, 0},
        BadCase{"LineCoordIndexOutOfRange", squares + "IndexedLineSet { coordIndex [ 0, 8, 1, 2 ] }",
                "coordinate indices", 0, 2, 0},
        BadCase{"MaterialIndexShorterThanFaces",
                squares + "MaterialBinding { value PER_FACE_INDEXED }"
                          "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 4, 5, 6, -1 ] materialIndex [ 1 ] }",
                "materialIndex", 2, 0, 0},
        BadCase{"NormalIndexShorterThanVertices",
                squares + "Normal { vector [ 0 0 1 ] } NormalBinding { value PER_VERTEX_INDEXED }"
                          "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] normalIndex [ 0, 0 ] }",
                "normalIndex", 1, 0, 0},
        BadCase{"NumVerticesBeyondTheCoordinates", squares + "FaceSet { numVertices [ 4, 10 ] }", "numVertices", 4,
                0, 0},
        BadCase{"LineNumVerticesBeyondTheCoordinates", squares + "LineSet { numVertices 20 }", "numVertices", 0, 7,
                0},
        BadCase{"StripNumVerticesBeyondTheCoordinates", squares + "TriangleStripSet { numVertices [ 3, 9 ] }",
                "numVertices", 4, 0, 0},
        BadCase{"NumPointsBeyondTheCoordinates", squares + "PointSet { numPoints 50 }", "numPoints", 0, 0, 8},
        BadCase{"StartIndexBeyondTheCoordinates", squares + "PointSet { startIndex 99 }", "startIndex", 0, 0, 0},
        BadCase{"QuadMeshBeyondTheCoordinates", squares + "QuadMesh { verticesPerColumn 5 verticesPerRow 4 }",
                "rows", 6, 0, 0}),
    [](const ::testing::TestParamInfo<BadCase> & info) { return std::string(info.param.name); });


struct ExtremeCase {
  const char * name;
  std::string scene;
  int triangles;
  int segments;
  int points;
};

std::ostream &
operator<<(std::ostream & out, const ExtremeCase & c)
{
  return out << c.name;
}

class ExtremeValues : public ::testing::TestWithParam<ExtremeCase> {};

// Values at the ends of their range are clamped or skipped in every action,
// and what is usable is still counted, bounded and picked.
TEST_P(ExtremeValues, AreClampedInEveryAction)
{
  const ExtremeCase & c = GetParam();
  SceneHolder scene(std::string("OrthographicCamera { position 1.5 0.5 5 height 4 }") + twoSquares() + c.scene);
  ASSERT_NE(scene.get(), nullptr);
  DebugErrorCapture errors;
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  EXPECT_EQ(primitives.triangles(), c.triangles);
  EXPECT_EQ(primitives.segments(), c.segments);
  EXPECT_EQ(primitives.points(), c.points);

  SoGetPrimitiveCountAction count;
  count.apply(scene.get());
  EXPECT_EQ(count.getTriangleCount(), c.triangles);
  EXPECT_EQ(count.getLineCount(), c.segments);
  EXPECT_EQ(count.getPointCount(), c.points);

  SoGetBoundingBoxAction bound(SbViewportRegion(100, 100));
  bound.apply(scene.get());
  const SbBox3f box = bound.getBoundingBox();
  if (!box.isEmpty()) {
    EXPECT_GE(box.getMin()[0], 0.0f);
    EXPECT_LE(box.getMax()[0], 3.0f);
  }

  SoRayPickAction pick(SbViewportRegion(100, 100));
  pick.setPoint(SbVec2s(30, 45));
  pick.setRadius(100.0f);
  pick.apply(scene.get());
  EXPECT_EQ(pick.getPickedPoint() != nullptr, c.triangles + c.segments + c.points > 0);

  // The faces cover that pixel too when drawn.
  SoOffscreenRenderer renderer(SbViewportRegion(100, 100));
  ASSERT_TRUE(renderer.render(scene.get()));
  const unsigned char * drawn = renderer.getBuffer() + 3 * (45 * 100 + 30);
  EXPECT_EQ(drawn[0] + drawn[1] + drawn[2] > 0, c.triangles > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ExtremeValues,
    ::testing::Values(
        ExtremeCase{"CoordIndexAtTheLimits",
                    "IndexedFaceSet { coordIndex [ -2147483648, 2147483647, 0, 1, 2, -1 ] materialIndex 2147483647"
                    " normalIndex -2147483648 }",
                    1, 0, 0},
        ExtremeCase{"NumVerticesAtTheLimits", "FaceSet { numVertices [ -2147483648, 2147483647 ] }", 6, 0, 0},
        ExtremeCase{"StartIndexNegative", "LineSet { startIndex -2147483648 numVertices 2 }", 0, 1, 0},
        ExtremeCase{"QuadMeshOfHugeSides", "QuadMesh { verticesPerColumn 2147483647 verticesPerRow 2147483647 }", 0,
                    0, 0},
        ExtremeCase{"QuadMeshOfNegativeSides", "QuadMesh { verticesPerColumn -4 verticesPerRow 2 }", 0, 0, 0},
        ExtremeCase{"NumPointsHuge", "MarkerSet { numPoints 2147483647 markerIndex [ -2147483648, 2147483647 ] }", 0,
                    0, 8},
        ExtremeCase{"StripOfHugeCount", "TriangleStripSet { startIndex 2147483647 numVertices 2147483647 }", 0, 0,
                    0}),
    [](const ::testing::TestParamInfo<ExtremeCase> & info) { return std::string(info.param.name); });

} // namespace
