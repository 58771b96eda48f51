/*
 * Checks which triangles, line segments and points the shape nodes deliver, using small scenes
 * written as Inventor text. A test reads its scene into a SceneHolder, gathers the primitives with
 * collectPrimitives and compares them with values worked out by hand. Two parameterized suites
 * hold the tables, one for primitive counts and one for material indices under the bindings;
 * single tests cover vertex properties, point details and concave faces. Many scenes start from
 * the coordinates of twoSquares, where indices 0 to 3 are the first square and 4 to 7 the second.
 */
#include <Inventor/actions/SoGetPrimitiveCountAction.h>

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the count table. The name becomes the end of the test's name, so it has to be unique
// in the table and hold nothing but letters, digits and underscores.
struct CountCase {
  const char * name;
  std::string scene;
  int triangles;
  int segments;
  int points;
};

// gtest prints a failing parameter through this operator; without it the struct would show up as
// raw bytes.
std::ostream &
operator<<(std::ostream & out, const CountCase & c)
{
  return out << c.name;
}

class PrimitiveCounts : public ::testing::TestWithParam<CountCase> {};

// The callback action's primitives and the primitive count agree with the
// shape's structure.
TEST_P(PrimitiveCounts, CallbackAndCountActionsSeeTheSamePrimitives)
{
  const CountCase & c = GetParam();
  SceneHolder scene(c.scene);
  // A scene that does not read is null here, and the assertion leaves the test before the null
  // root reaches an action.
  ASSERT_NE(scene.get(), nullptr);
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  EXPECT_EQ(primitives.triangles(), c.triangles);
  EXPECT_EQ(primitives.segments(), c.segments);
  EXPECT_EQ(primitives.points(), c.points);

  // The second tally comes from an action that keeps its own counters, so a shape that answered
  // the two actions differently would fail here.
  SoGetPrimitiveCountAction count;
  count.apply(scene.get());
  EXPECT_EQ(count.getTriangleCount(), c.triangles);
  EXPECT_EQ(count.getLineCount(), c.segments);
  EXPECT_EQ(count.getPointCount(), c.points);
}

// Declared ahead of the tables and of bound, which put it in front of their shapes. The text ends
// with a newline, so the next node can follow directly.
const std::string squares = twoSquares();

// A face of n corners gives n - 2 triangles: two quads give 4, and one face over all eight
// coordinates gives 6. A count of -1 takes the coordinates that are left, so [ 3, -1 ] is 1 + 3 =
// 4. Strips of 4 and 3 give 2 + 1, and a mesh of 2 by 4 has three quads, hence 6. A polyline of n
// vertices gives n - 1 segments. The doubled -1 makes an empty face that adds nothing, and the end
// of the list closes an open last face. A marker index of -1 still counts as a point.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveCounts,
    ::testing::Values(
        CountCase{"FaceSetTwoQuads", squares + "FaceSet { numVertices [ 4, 4 ] }", 4, 0, 0},
        CountCase{"FaceSetRestInOneFace", squares + "FaceSet { }", 6, 0, 0},
        CountCase{"FaceSetZeroVertices", squares + "FaceSet { numVertices 0 }", 0, 0, 0},
        CountCase{"FaceSetFromStartIndex", squares + "FaceSet { startIndex 4 numVertices -1 }", 2, 0, 0},
        CountCase{"FaceSetTriangleAndRest", squares + "FaceSet { numVertices [ 3, -1 ] }", 4, 0, 0},
        CountCase{"IndexedFaceSet", squares + "IndexedFaceSet { coordIndex [ 0, 1, 2, 3, -1, 4, 5, 6, -1 ] }", 3, 0,
                  0},
        CountCase{"IndexedFaceSetOpenLastFaceAndDoubleEnd",
                  squares + "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, -1, 4, 5, 6 ] }", 2, 0, 0},
        CountCase{"IndexedFaceSetDefaultIndex", squares + "IndexedFaceSet { }", 0, 0, 0},
        CountCase{"IndexedFaceSetConcave",
                  "ShapeHints { faceType UNKNOWN_FACE_TYPE }"
                  "Coordinate3 { point [ 0 0 0, 2 0 0, 2 2 0, 1 1 0, 0 2 0 ] }"
                  "IndexedFaceSet { coordIndex [ 0, 1, 2, 3, 4, -1 ] }",
                  3, 0, 0},
        CountCase{"TriangleStripSet", squares + "TriangleStripSet { numVertices [ 4, 3 ] }", 3, 0, 0},
        CountCase{"QuadMesh", squares + "QuadMesh { verticesPerColumn 2 verticesPerRow 4 }", 6, 0, 0},
        CountCase{"QuadMeshOneRow", squares + "QuadMesh { verticesPerColumn 1 verticesPerRow 8 }", 0, 0, 0},
        CountCase{"LineSet", squares + "LineSet { numVertices [ 3, 2 ] }", 0, 3, 0},
        CountCase{"LineSetZeroVertices", squares + "LineSet { numVertices 0 }", 0, 0, 0},
        CountCase{"IndexedLineSet", squares + "IndexedLineSet { coordIndex [ 0, 1, 2, -1, 4, 5 ] }", 0, 3, 0},
        CountCase{"PointSetAll", squares + "PointSet { }", 0, 0, 8},
        CountCase{"PointSetSome", squares + "PointSet { startIndex 2 numPoints 3 }", 0, 0, 3},
        CountCase{"MarkerSet", squares + "MarkerSet { numPoints 4 markerIndex [ 0, -1 ] }", 0, 0, 4},
        CountCase{"VertexPropertyCoordinates",
                  "IndexedFaceSet { vertexProperty VertexProperty { vertex [ 0 0 0, 1 0 0, 1 1 0 ] }"
                  " coordIndex [ 0, 1, 2, -1 ] }",
                  1, 0, 0}),
    [](const ::testing::TestParamInfo<CountCase> & info) { return std::string(info.param.name); });

// The expected indices are flattened in delivery order, so the length of the list also fixes the
// number of primitives: a quad cut in two takes six entries.
struct MaterialCase {
  const char * name;
  std::string scene;
  // The material index each primitive's vertices take, three (two, one)
  // per primitive.
  std::vector<int> materials;
};

std::ostream &
operator<<(std::ostream & out, const MaterialCase & c)
{
  return out << c.name;
}

class MaterialIndices : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(MaterialIndices, FollowTheBinding)
{
  const MaterialCase & c = GetParam();
  SceneHolder scene(c.scene);
  ASSERT_NE(scene.get(), nullptr);
  std::vector<int> materials;
  // The range is a member of the returned temporary, and binding to that member keeps the whole
  // temporary alive for the loop. An accessor returning a reference would not do so.
  for (const CollectedPrimitive & p : collectPrimitives(scene.get()).all)
    materials.insert(materials.end(), p.materials.begin(), p.materials.end());
  // Comparing the joined list checks the indices, their order and the number of primitives at
  // once.
  EXPECT_EQ(materials, c.materials);
}

// The binding is written before the shape because a property node affects what is traversed after
// it.
std::string
bound(const char * binding, const std::string & shape)
{
  return squares + "MaterialBinding { value " + binding + " }\n" + shape;
}

// coordIndex lists the second square first, so per-vertex indices by
// position and by coordinate differ.
const char * swappedFaces = "IndexedFaceSet { coordIndex [ 4, 5, 6, 7, -1, 0, 1, 2, 3, -1 ] ";

// swappedFaces stops before its closing brace, so each case adds a materialIndex or just the
// brace. A quad is cut as corners 0 1 2 and 0 2 3. PER_VERTEX counts corners on through the faces,
// skipping the -1, which gives 0 1 2 0 2 3 and then 4 5 6 4 6 7. PER_VERTEX_INDEXED takes
// coordIndex itself, or a materialIndex laid out like it, separators included. For a strip
// PER_FACE steps per triangle and PER_PART per strip; the 3 by 2 mesh has two rows of one quad, so
// six 0s and six 1s.
INSTANTIATE_TEST_SUITE_P(
    Bindings, MaterialIndices,
    ::testing::Values(
        MaterialCase{"FaceSetOverall", bound("OVERALL", "FaceSet { numVertices [ 3, 3 ] }"), {0, 0, 0, 0, 0, 0}},
        MaterialCase{"FaceSetPerFace", bound("PER_FACE", "FaceSet { numVertices [ 3, 3 ] }"), {0, 0, 0, 1, 1, 1}},
        MaterialCase{"FaceSetPerPart", bound("PER_PART", "FaceSet { numVertices [ 3, 3 ] }"), {0, 0, 0, 1, 1, 1}},
        MaterialCase{"FaceSetPerVertexFromStartIndex",
                     bound("PER_VERTEX", "FaceSet { startIndex 4 numVertices 3 }"),
                     {4, 5, 6}},
        MaterialCase{"IndexedFaceSetPerFace",
                     bound("PER_FACE", std::string(swappedFaces) + "}"),
                     {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        MaterialCase{"IndexedFaceSetPerFaceIndexed",
                     bound("PER_FACE_INDEXED", std::string(swappedFaces) + "materialIndex [ 5, 7 ] }"),
                     {5, 5, 5, 5, 5, 5, 7, 7, 7, 7, 7, 7}},
        MaterialCase{"IndexedFaceSetPerVertexCountsVertices",
                     bound("PER_VERTEX", std::string(swappedFaces) + "}"),
                     {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
        MaterialCase{"IndexedFaceSetPerVertexIndexedUsesCoordIndex",
                     bound("PER_VERTEX_INDEXED", std::string(swappedFaces) + "}"),
                     {4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3}},
        MaterialCase{"IndexedFaceSetPerVertexIndexedParallelList",
                     bound("PER_VERTEX_INDEXED",
                           std::string(swappedFaces) + "materialIndex [ 10, 11, 12, 13, -1, 20, 21, 22, 23, -1 ] }"),
                     {10, 11, 12, 10, 12, 13, 20, 21, 22, 20, 22, 23}},
        MaterialCase{"TriangleStripPerFaceIsPerTriangle", bound("PER_FACE", "TriangleStripSet { numVertices 4 }"),
                     {0, 0, 0, 1, 1, 1}},
        MaterialCase{"TriangleStripPerPart", bound("PER_PART", "TriangleStripSet { numVertices [ 3, 3 ] }"),
                     {0, 0, 0, 1, 1, 1}},
        MaterialCase{"QuadMeshPerPartIsPerRow",
                     "Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0, 1 1 0, 0 2 0, 1 2 0 ] }"
                     "MaterialBinding { value PER_PART } QuadMesh { verticesPerColumn 3 verticesPerRow 2 }",
                     {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
        MaterialCase{"LineSetPerFaceIsPerPolyline", bound("PER_FACE", "LineSet { numVertices [ 3, 2 ] }"),
                     {0, 0, 0, 0, 1, 1}},
        MaterialCase{"IndexedLineSetPerPartIndexed",
                     bound("PER_PART_INDEXED",
                           "IndexedLineSet { coordIndex [ 0, 1, 2, -1, 4, 5 ] materialIndex [ 3, 4 ] }"),
                     {3, 3, 3, 3, 4, 4}},
        MaterialCase{"PointSetPerVertex", bound("PER_VERTEX", "PointSet { startIndex 5 }"), {5, 6, 7}},
        MaterialCase{"PointSetPerPartIsPerPoint", bound("PER_PART", "PointSet { startIndex 6 }"), {6, 7}},
        MaterialCase{"VertexPropertyBindingForItsColours",
                     squares + "IndexedFaceSet { vertexProperty VertexProperty {"
                               " orderedRGBA [ 0xff0000ff, 0x00ff00ff ] materialBinding PER_FACE }"
                               " coordIndex [ 0, 1, 2, -1, 4, 5, 6, -1 ] }",
                     {0, 0, 0, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<MaterialCase> & info) { return std::string(info.param.name); });

// A vertex property's binding ends with the shape that holds it.
TEST(VertexProperty, SetsItsValuesForItsShapeAlone)
{
  // Both shapes use coordIndex 0 1 2, so a coordinate, colour or binding that leaked out of the
  // first would show in the points or materials of the second.
  SceneHolder scene(squares + "IndexedFaceSet { vertexProperty VertexProperty { vertex [ 5 5 5, 6 5 5, 6 6 5 ]"
                              " orderedRGBA [ 0xff0000ff, 0x00ff00ff ] materialBinding PER_VERTEX }"
                              " coordIndex [ 0, 1, 2, -1 ] }"
                              "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }");
  ASSERT_NE(scene.get(), nullptr);
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  // Has to hold before all[0] and all[1] are read below.
  ASSERT_EQ(primitives.triangles(), 2);
  EXPECT_TRUE(nearVec(primitives.all[0].points[0], SbVec3f(5, 5, 5)));
  EXPECT_EQ(primitives.all[0].materials, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(nearVec(primitives.all[1].points[0], SbVec3f(0, 0, 0)));
  // No MaterialBinding node stands in this scene, so the second shape falls back to one material
  // for all its vertices.
  EXPECT_EQ(primitives.all[1].materials, (std::vector<int>{0, 0, 0}));
}

// Point details name the coordinate, normal and texture coordinate each
// vertex takes.
TEST(PointDetails, NameTheIndicesOfEachVertex)
{
  // The three index lists differ, so a mix-up between them would show. The one face takes the
  // single normalIndex entry, 1, for its three vertices, which is the normal 0 0 -1.
  SceneHolder scene(squares +
                    "Normal { vector [ 0 0 1, 0 0 -1 ] } NormalBinding { value PER_FACE_INDEXED }"
                    "TextureCoordinate2 { point [ 0 0, 1 0, 1 1, 0 1 ] }"
                    "IndexedFaceSet { coordIndex [ 4, 5, 6, -1 ] normalIndex [ 1 ]"
                    " textureCoordIndex [ 3, 2, 1, -1 ] }");
  ASSERT_NE(scene.get(), nullptr);
  const CollectedPrimitives primitives = collectPrimitives(scene.get());
  ASSERT_EQ(primitives.triangles(), 1);
  const CollectedPrimitive & p = primitives.all[0];
  EXPECT_EQ(p.coordIndices, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(p.normalIndices, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(p.texCoordIndices, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(nearVec(p.normals[0], SbVec3f(0, 0, -1)));
}

// A concave face is cut into triangles inside its outline: none of them
// covers the notch.
TEST(ConcaveFaces, AreCutInsideTheirOutlineWhenTheFaceTypeIsUnknown)
{
  // A fan from the first corner would cover the notch.
  const std::string coords = "Coordinate3 { point [ 2 2 0, 1 0.5 0, 0 2 0, 0 0 0, 2 0 0 ] }";
  // The point lies above the inward corner (1, 0.5) and below the line from (0, 2) to (2, 2), so
  // it is outside the outline. It is the centroid of the first fan triangle (2, 2), (1, 0.5), (0,
  // 2).
  const SbVec3f notch(1.0f, 1.5f, 0.0f);
  // CONVEX is the contrast case: the face is then cut as a fan that does cover the notch, which
  // shows that the test can detect it.
  for (const char * hints : {"ShapeHints { faceType UNKNOWN_FACE_TYPE }", "ShapeHints { faceType CONVEX }"}) {
    SCOPED_TRACE(hints);
    SceneHolder scene(std::string(hints) + coords + "FaceSet { }");
    ASSERT_NE(scene.get(), nullptr);
    bool covered = false;
    const CollectedPrimitives primitives = collectPrimitives(scene.get());
    EXPECT_EQ(primitives.triangles(), 3);
    for (const CollectedPrimitive & t : primitives.all) {
      // Barycentric test in the plane z = 0.
      const SbVec3f & a = t.points[0];
      const SbVec3f & b = t.points[1];
      const SbVec3f & c = t.points[2];
      // d is twice the signed area, and dividing by it makes u and v independent of the winding.
      // For the triangle (2, 2), (1, 0.5), (0, 2) d is -3, and the notch gets u = v = 1/3.
      const float d = (b[1] - c[1]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[1] - c[1]);
      const float u = ((b[1] - c[1]) * (notch[0] - c[0]) + (c[0] - b[0]) * (notch[1] - c[1])) / d;
      const float v = ((c[1] - a[1]) * (notch[0] - c[0]) + (a[0] - c[0]) * (notch[1] - c[1])) / d;
      // The strict comparisons leave out the edges, so a triangle that merely touches the point
      // does not count as covering it.
      if (u > 0 && v > 0 && u + v < 1) covered = true;
    }
    // The name UNKNOWN_FACE_TYPE does not contain CONVEX, so searching the hint text tells the two
    // expectations apart.
    EXPECT_EQ(covered, std::string(hints).find("CONVEX") != std::string::npos);
  }
}

} // namespace
