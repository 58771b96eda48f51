/*
 * Checks the bounding box and centre that vertex shapes report, by reading small scene texts and
 * applying SoGetBoundingBoxAction to them. The parameterised test compares each table entry's
 * minimum, maximum, centre and message count with values worked out by hand. A second, plain test
 * expects an empty box from shapes that use no vertex. Every scene starts with twoSquares(), so
 * the shapes can refer to coordinates 0 to 7.
 */
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/SbViewportRegion.h>

#include "ShapeTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BoxCase {
  const char * name;
  std::string scene;
  SbVec3f min, max;
  // Need not be the middle of the box: FaceSetFirstTriangle uses (0,0,0), (1,0,0) and (1,1,0), so
  // x is (0 + 1 + 1) / 3 = 2/3, while the box's middle is at 1/2.
  SbVec3f center;
  int warnings;
};

// GoogleTest prints parameters through this operator; without it a failure would show the struct's
// raw bytes.
std::ostream &
operator<<(std::ostream & out, const BoxCase & c)
{
  return out << c.name;
}

class ShapeBounds : public ::testing::TestWithParam<BoxCase> {};

// The box holds the vertices a shape uses, clamped to the coordinates
// there are; the centre is their mean.
TEST_P(ShapeBounds, HoldTheVerticesInUse)
{
  const BoxCase & c = GetParam();
  SceneHolder scene(c.scene);
  ASSERT_NE(scene.get(), nullptr);
  // Created after the scene is read, so the count is about the traversal and not about parsing.
  DebugErrorCapture errors;
  SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
  action.apply(scene.get());
  const SbBox3f box = action.getBoundingBox();
  // An empty box has its minimum above its maximum, so comparing corners would tell nothing.
  ASSERT_FALSE(box.isEmpty());
  EXPECT_TRUE(nearVec(box.getMin(), c.min));
  EXPECT_TRUE(nearVec(box.getMax(), c.max));
  EXPECT_TRUE(nearVec(action.getCenter(), c.center));
  EXPECT_EQ(errors.count(), c.warnings) << errors.describe();
}

const std::string squares = twoSquares();

// FaceSetClampedToTheCoordinates asks for vertices 6 to 10, but only 6 and 7 exist: the box spans
// those two and one message is expected. IndexedLineSetSkipsBadIndices keeps 1 and 2 from its
// list, as 99 is past the end and -7 is negative, and expects no message.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeBounds,
    ::testing::Values(
        BoxCase{"FaceSetAll", squares + "FaceSet { }", {0, 0, 0}, {3, 1, 0}, {1.5f, 0.5f, 0}, 0},
        BoxCase{"FaceSetFromStartIndex", squares + "FaceSet { startIndex 4 }", {2, 0, 0}, {3, 1, 0},
                {2.5f, 0.5f, 0}, 0},
        BoxCase{"FaceSetFirstTriangle", squares + "FaceSet { numVertices 3 }", {0, 0, 0}, {1, 1, 0},
                {2.0f / 3, 1.0f / 3, 0}, 0},
        BoxCase{"FaceSetClampedToTheCoordinates", squares + "FaceSet { startIndex 6 numVertices 5 }", {2, 1, 0},
                {3, 1, 0}, {2.5f, 1, 0}, 1},
        BoxCase{"LineSetTwoPolylines", squares + "LineSet { numVertices [ 2, 2 ] }", {0, 0, 0}, {1, 1, 0},
                {0.5f, 0.5f, 0}, 0},
        BoxCase{"PointSetSome", squares + "PointSet { startIndex 1 numPoints 2 }", {1, 0, 0}, {1, 1, 0},
                {1, 0.5f, 0}, 0},
        BoxCase{"MarkerSetAsPoints", squares + "MarkerSet { startIndex 5 }", {2, 0, 0}, {3, 1, 0},
                {8.0f / 3, 2.0f / 3, 0}, 0},
        BoxCase{"QuadMesh", squares + "QuadMesh { verticesPerColumn 2 verticesPerRow 3 }", {0, 0, 0}, {3, 1, 0},
                {7.0f / 6, 2.0f / 6, 0}, 0},
        BoxCase{"IndexedFaceSetNamedCoordinates", squares + "IndexedFaceSet { coordIndex [ 4, 5, 6, -1 ] }",
                {2, 0, 0}, {3, 1, 0}, {8.0f / 3, 1.0f / 3, 0}, 0},
        BoxCase{"IndexedLineSetSkipsBadIndices", squares + "IndexedLineSet { coordIndex [ 1, 99, 2, -7 ] }",
                {1, 0, 0}, {1, 1, 0}, {1, 0.5f, 0}, 0},
        BoxCase{"VertexPropertyCoordinates",
                squares + "PointSet { vertexProperty VertexProperty { vertex [ 5 5 5, 7 5 5 ] } }", {5, 5, 5},
                {7, 5, 5}, {6, 5, 5}, 0}),
    [](const ::testing::TestParamInfo<BoxCase> & info) { return std::string(info.param.name); });

// Shapes that use no vertex add nothing to the box.
TEST(ShapeBounds, OfShapesWithoutVerticesAreEmpty)
{
  // The index list is emptied explicitly because coordIndex defaults to 0, which would use the
  // first vertex. A startIndex of 8 is one past the last coordinate, so nothing remains for the
  // default numPoints of -1 to take.
  for (const char * shape : {"FaceSet { numVertices 0 }", "LineSet { numVertices 0 }", "PointSet { numPoints 0 }",
                             "TriangleStripSet { numVertices 0 }", "QuadMesh { verticesPerRow 0 }",
                             "IndexedFaceSet { coordIndex [ ] }", "PointSet { startIndex 8 }"}) {
    SCOPED_TRACE(shape);
    SceneHolder scene(twoSquares() + std::string(shape));
    ASSERT_NE(scene.get(), nullptr);
    SoGetBoundingBoxAction action(SbViewportRegion(100, 100));
    action.apply(scene.get());
    EXPECT_TRUE(action.getBoundingBox().isEmpty());
  }
}

} // namespace
