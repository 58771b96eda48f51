#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFVec3f.h>

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Two unit faces folded 90 degrees along the edge x = 0..1 at y = z = 0:
// one in z = 0 facing +z, one in y = 0 facing -y.
const char * foldCoords = "Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 -1, 1 0 -1 ] }\n";

struct FoldCase {
  const char * name;
  std::string shape;  // after the coordinates
};

std::ostream &
operator<<(std::ostream & out, const FoldCase & c)
{
  return out << c.name;
}

class GeneratedNormals : public ::testing::TestWithParam<FoldCase> {
protected:
  // The normals the vertices at the fold point (0, 0, 0) take, per face
  // direction: in the flat face (any normal with z > y) and in the other.
  void normalsAtFold(float creaseAngle, SbVec3f & inFlat, SbVec3f & inFolded, const char * ordering = "")
  {
    SceneHolder scene("ShapeHints { creaseAngle " + std::to_string(creaseAngle) + " " + ordering + " }" +
                      foldCoords + GetParam().shape);
    ASSERT_NE(scene.get(), nullptr);
    const CollectedPrimitives primitives = collectPrimitives(scene.get());
    ASSERT_GT(primitives.triangles(), 1);
    int seen = 0;
    for (const CollectedPrimitive & t : primitives.all) {
      // Which face: the triangle's own plane.
      const SbVec3f faceNormal = (t.points[1] - t.points[0]).cross(t.points[2] - t.points[0]);
      const bool flat = std::fabs(faceNormal[2]) > std::fabs(faceNormal[1]);
      for (size_t v = 0; v < 3; ++v) {
        if (!nearVec(t.points[v], SbVec3f(0, 0, 0))) continue;
        (flat ? inFlat : inFolded) = t.normals[v];
        seen |= flat ? 1 : 2;
      }
    }
    ASSERT_EQ(seen, 3) << "the fold point is not in both faces";
  }
};

TEST_P(GeneratedNormals, AreFlatBelowTheCreaseAngleAndSmoothAboveIt)
{
  SbVec3f inFlat, inFolded;
  normalsAtFold(0.0f, inFlat, inFolded);
  EXPECT_TRUE(nearVec(inFlat, SbVec3f(0, 0, 1)));
  EXPECT_TRUE(nearVec(inFolded, SbVec3f(0, -1, 0)));

  // The faces meet at 90 degrees: 1.5 rad keeps them apart, 1.6 joins them.
  normalsAtFold(1.5f, inFlat, inFolded);
  EXPECT_TRUE(nearVec(inFlat, SbVec3f(0, 0, 1)));
  normalsAtFold(1.6f, inFlat, inFolded);
  const SbVec3f mean = SbVec3f(0, -1, 1) / std::sqrt(2.0f);
  EXPECT_TRUE(nearVec(inFlat, mean, 1e-3f));
  EXPECT_TRUE(nearVec(inFolded, mean, 1e-3f));
}

TEST_P(GeneratedNormals, TurnRoundForClockwiseFaces)
{
  SbVec3f inFlat, inFolded;
  normalsAtFold(0.0f, inFlat, inFolded, "vertexOrdering CLOCKWISE");
  EXPECT_TRUE(nearVec(inFlat, SbVec3f(0, 0, -1)));
  EXPECT_TRUE(nearVec(inFolded, SbVec3f(0, 1, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GeneratedNormals,
    ::testing::Values(FoldCase{"IndexedFaceSet", "IndexedFaceSet { coordIndex [ 0, 1, 2, 3, -1, 0, 4, 5, 1, -1 ] }"},
                      FoldCase{"FaceSet", "Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0,"
                                          " 0 0 0, 0 0 -1, 1 0 -1, 1 0 0 ] } FaceSet { numVertices [ 4, 4 ] }"},
                      // Rows z = -1, z = 0 (y = 0) and y = 1 (z = 0), columns x = 0 and 1.
                      FoldCase{"QuadMesh", "Coordinate3 { point [ 0 1 0, 1 1 0, 0 0 0, 1 0 0, 0 0 -1, 1 0 -1 ] }"
                                           " QuadMesh { verticesPerColumn 3 verticesPerRow 2 }"},
                      FoldCase{"TriangleStripSet", "Coordinate3 { point [ 1 1 0, 0 1 0, 1 0 0, 0 0 0,"
                                                   " 1 0 -1, 0 0 -1 ] } TriangleStripSet { }"}),
    [](const ::testing::TestParamInfo<FoldCase> & info) { return std::string(info.param.name); });

// Normals in the state are used as bound, never replaced by generated ones.
TEST(GivenNormals, AreUsedAsBound)
{
  SceneHolder scene(std::string(foldCoords) +
                    "Normal { vector [ 1 0 0, 0 1 0 ] } NormalBinding { value PER_FACE }"
                    "IndexedFaceSet { coordIndex [ 0, 1, 2, 3, -1, 0, 4, 5, 1, -1 ] }");
  ASSERT_NE(scene.get(), nullptr);
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  ASSERT_EQ(primitives.triangles(), 4);
  EXPECT_TRUE(nearVec(primitives.all[0].normals[2], SbVec3f(1, 0, 0)));
  EXPECT_TRUE(nearVec(primitives.all[3].normals[0], SbVec3f(0, 1, 0)));
}

// Generated normals follow the geometry when it changes.
TEST(GeneratedNormals, FollowChangedCoordinates)
{
  SceneHolder scene("Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }");
  ASSERT_NE(scene.get(), nullptr);
  EXPECT_TRUE(nearVec(collectPrimitives(scene.get()).all[0].normals[0], SbVec3f(0, 0, 1)));
  SoNode * coords = scene.get()->getChild(0);
  SoMFVec3f * point = static_cast<SoMFVec3f *>(coords->getField("point"));
  ASSERT_NE(point, nullptr);
  point->set1Value(2, SbVec3f(0, 0, 1));  // the face now lies in y = 0, facing -y
  EXPECT_TRUE(nearVec(collectPrimitives(scene.get()).all[0].normals[0], SbVec3f(0, -1, 0)));
}

} // namespace

namespace {

// A change of the shape itself drops its generated normals too.
TEST(GeneratedNormals, FollowChangedIndices)
{
  SceneHolder scene("Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }");
  ASSERT_NE(scene.get(), nullptr);
  EXPECT_TRUE(nearVec(collectPrimitives(scene.get()).all[0].normals[0], SbVec3f(0, 0, 1)));
  SoNode * faces = scene.get()->getChild(1);
  SoMFInt32 * coordIndex = static_cast<SoMFInt32 *>(faces->getField("coordIndex"));
  ASSERT_NE(coordIndex, nullptr);
  coordIndex->set1Value(1, 2);
  coordIndex->set1Value(2, 1);  // wound the other way round
  EXPECT_TRUE(nearVec(collectPrimitives(scene.get()).all[0].normals[0], SbVec3f(0, 0, -1)));
}

} // namespace
