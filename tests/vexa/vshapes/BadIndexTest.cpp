/*
 * Feeds shapes with indices and counts that do not fit their coordinates and checks what is still
 * generated. Each BadCase holds a scene text, a fragment of the expected warning and the expected
 * numbers of triangles, segments and points. One parameterised test loads the scene, collects its
 * primitives in a single pass and compares all of these.
 */
#include "ShapeTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BadCase {
  // Also becomes part of the test name, so it must be unique and consist of letters, digits or
  // underscores.
  const char * name;
  std::string scene;
  const char * warningPart;  // what the one warning says
  int triangles;
  int segments;
  int points;
};

// GoogleTest prints parameters with this operator; without it a failure would show the raw bytes
// of the struct.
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
  // Created after the scene is loaded, so only messages from collecting the primitives are
  // counted.
  DebugErrorCapture errors;
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  EXPECT_EQ(errors.count(SoDebugError::WARNING), 1) << errors.describe();
  // Together with the check above, this rules out messages of any other severity.
  EXPECT_EQ(errors.count(), 1) << errors.describe();
  EXPECT_TRUE(errors.contains(c.warningPart)) << errors.describe();
  EXPECT_EQ(primitives.triangles(), c.triangles);
  EXPECT_EQ(primitives.segments(), c.segments);
  EXPECT_EQ(primitives.points(), c.points);
}

const std::string squares = twoSquares();

// The expected counts follow from eight coordinates. In the first case 99 and -5 are skipped
// without ending a face, leaving 0, 1, 2 and 4, 5, 6: two triangles. FaceSet counts 4 and 10
// become 4 and 4, giving two triangles each; strip counts 3 and 9 become 3 and 5, giving 1 + 3.
// The quad mesh has room for two rows of four, so three quads or six triangles.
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

} // namespace
