// Renders, picks and counts InterleavedArraysShape nodes and compares pixels, face details,
// primitive counts and recorded GL calls with what the vertices and indices call for. One
// parameterised fixture runs its tests through buffer objects and again in immediate mode, holding
// both paths to the same results; the other forces no path and also looks at uploads, index types
// and buffer lifetime. Both reset the glue at teardown, so that a forced path does not reach the
// next test. The macro must precede the GL headers, since glext.h declares glIsBuffer only with
// it.
#define GL_GLEXT_PROTOTYPES 1

#include <lorvex/nodes/InterleavedArraysShape.h>

#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoTranslation.h>
#include <Inventor/nodes/SoVertexProperty.h>
#include <vx/glglue.h>

#include "ShapeProbes.h"
#include "ShapeScene.h"
#include "support/DebugErrorCapture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Whether the shape draws through buffer objects or in immediate mode.
enum Path { BUFFERS, IMMEDIATE };

class InterleavedShape : public ::testing::WithParamInterface<Path>, public ShapeScene {
protected:
  void SetUp() override
  {
    ShapeScene::SetUp();
    // Set before the test body builds or renders a shape, so the whole test stays on one path.
    if (GetParam() == IMMEDIATE) vx_glglue_set_missing_for_tests(0, 1);
  }
  void TearDown() override
  {
    vx_glglue_reset_for_tests();
    ShapeScene::TearDown();
  }

  // The shape is returned without a reference, for the caller to put into a scene. Tests that pass
  // no indices rely on the vertices being used in stored order.
  static InterleavedArraysShape * shapeOf(int type, const std::vector<SbVec3f> & points,
                                          const std::vector<int32_t> & indices = {})
  {
    InterleavedArraysShape * shape = new InterleavedArraysShape;
    SoVertexProperty * property = new SoVertexProperty;
    setValues(property->vertex, points);
    shape->vertexProperty = property;
    shape->type = type;
    setValues(shape->vertexIndex, indices);
    return shape;
  }
  // The cast is unchecked: it holds for shapes from shapeOf, which puts an SoVertexProperty there.
  static SoVertexProperty * propertyOf(InterleavedArraysShape * shape)
  {
    return static_cast<SoVertexProperty *>(shape->vertexProperty.getValue());
  }

  // At y = -2 the triangle reaches from x = -3.5 to 3.5, so the point (0, -2) that the tests
  // sample is well inside it.
  static const std::vector<SbVec3f> & triangle()
  {
    static const std::vector<SbVec3f> points{{-5, -5, 0}, {5, -5, 0}, {0, 5, 0}};
    return points;
  }
  // Two unit-spaced quads side by side: x -4...-1 and 1...4.
  static std::vector<SbVec3f> twoQuads()
  {
    // Vertices 0 to 3 form the left quad and 4 to 7 the right one, both counter-clockwise.
    return {{-4, -2, 0}, {-1, -2, 0}, {-1, 2, 0}, {-4, 2, 0}, {1, -2, 0}, {4, -2, 0}, {4, 2, 0}, {1, 2, 0}};
  }
};

TEST_P(InterleavedShape, AnIndexOutsideTheVerticesEmptiesTheShape)
{
  // With three vertices the valid indices are 0 to 2. The lists try one past the end, a negative
  // one, and a valid list as the control, which the last entry identifies.
  for (const std::vector<int32_t> & indices :
       {std::vector<int32_t>{0, 1, 5}, std::vector<int32_t>{0, 1, -1}, std::vector<int32_t>{0, 1, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(indices));
    const bool inside = indices[2] == 2;
    // A new capture for each list, so a message from one case cannot satisfy the next. It has to
    // be in place before the first traversal.
    DebugErrorCapture errors;
    SoSeparator * root = scene({shapeOf(InterleavedArraysShape::TRIANGLES, triangle(), indices)});
    render(root);
    EXPECT_EQ(pixelAt(0.0f, -2.0f) != BLACK, inside);
    if (!inside) {
      EXPECT_EQ(litPixels(), 0);
    }
    EXPECT_EQ(bool(pickAt(root, 0.0f, -2.0f)), inside);
    EXPECT_EQ(generatedTriangles(root), inside ? 1 : 0);
    EXPECT_EQ(errors.contains("InterleavedArraysShape::usableProperty"), !inside) << errors.describe();
    root->unref();
  }
}

TEST_P(InterleavedShape, TheMaterialColourReturnsAfterVertexColours)
{
  SoMaterial * green = new SoMaterial;
  green->diffuseColor.setValue(0.0f, 1.0f, 0.0f);
  InterleavedArraysShape * shape = shapeOf(InterleavedArraysShape::TRIANGLES, triangle());
  // Packed as red, green, blue, alpha from the high byte down: opaque red, unlike the green
  // material.
  setValues(propertyOf(shape)->orderedRGBA, std::vector<uint32_t>(3, 0xff0000ffu));
  propertyOf(shape)->materialBinding = SoVertexProperty::PER_VERTEX;
  SoTranslation * right = new SoTranslation;
  // Moves the cube to x = 6 to 8, clear of the triangle, which ends at x = 5.
  right->translation.setValue(7.0f, 0.0f, 0.0f);
  SbVec4f afterShape;
  // No separator between the two: the cube trusts what the lazy element
  // believes GL holds.
  SoSeparator * root = scene({green, shape, lazyColorProbe(&afterShape), right, new SoCube});
  render(root);
  EXPECT_EQ(pixelAt(0.0f, -2.0f), (GLTestPixel{255, 0, 0, 255}));
  // Were GL's current colour left red while the lazy element still recorded green, the cube would
  // not send its colour again and would come out red.
  EXPECT_EQ(pixelAt(7.0f, 0.0f), (GLTestPixel{0, 255, 0, 255}));
  EXPECT_EQ(afterShape, SbVec4f(0.0f, 1.0f, 0.0f, 1.0f));
  root->unref();
}

TEST_P(InterleavedShape, QuadPicksWorkInTheShapesObjectSpace)
{
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(5.0f, 0.0f, 0.0f);
  SoSeparator * root = scene({move, shapeOf(InterleavedArraysShape::QUADS, twoQuads())});
  // Moved by 5, the quads cover x 1 to 4 and 6 to 9. This point lies where the left quad would be
  // without the translation, so a hit here would mean the model matrix was ignored.
  EXPECT_FALSE(pickAt(root, -2.5f, 0.0f, 1.0f));
  const std::unique_ptr<SoPickedPoint> hit = pickAt(root, 7.5f, 1.5f, 1.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->getPoint()[0], 7.5f, 0.2f);
  const SoFaceDetail * face = dynamic_cast<const SoFaceDetail *>(hit->getDetail());
  ASSERT_TRUE(face);
  // The hit is reported as a whole quad, not as one of its triangles: face 1 has four points, and
  // its third is vertex 4 + 2 = 6.
  EXPECT_EQ(face->getFaceIndex(), 1);
  EXPECT_EQ(face->getNumPoints(), 4);
  EXPECT_EQ(face->getPoint(2)->getCoordinateIndex(), 6);
  render(root);
  EXPECT_NE(pixelAt(7.5f, 1.5f), BLACK);
  EXPECT_EQ(pixelAt(-2.5f, 0.0f), BLACK);
  root->unref();
}

INSTANTIATE_TEST_SUITE_P(Paths, InterleavedShape, ::testing::Values(BUFFERS, IMMEDIATE),
                         [](const ::testing::TestParamInfo<Path> & info) {
                           // Google Test accepts only letters, digits and underscores in these
                           // names, hence no spaces.
                           return info.param == BUFFERS ? std::string("BufferObjects")
                                                        : std::string("ImmediateMode");
                         });

// Nothing forces a path here; the tests that read upload and draw calls count on buffer objects
// being in use.
class InterleavedBuffers : public ShapeScene {
protected:
  void TearDown() override
  {
    vx_glglue_reset_for_tests();
    ShapeScene::TearDown();
  }
};

TEST_F(InterleavedBuffers, PrimitiveCountsNeverGoNegative)
{
  struct Case {
    int type;
    int vertices;
    int triangles, lines, points;
  };
  // Incomplete primitives are dropped: 6 vertices hold one full quad, so 2 triangles, 7 hold 2
  // triangles, and 5 hold 2 lines. A strip of n vertices has n - 2 triangles, 3 for 5, but a
  // single vertex must give 0 and not -1.
  const Case cases[] = {{InterleavedArraysShape::TRIANGLE_STRIP, 1, 0, 0, 0},
                        {InterleavedArraysShape::QUAD_STRIP, 1, 0, 0, 0},
                        {InterleavedArraysShape::TRIANGLE_STRIP, 5, 3, 0, 0},
                        {InterleavedArraysShape::QUADS, 6, 2, 0, 0},
                        {InterleavedArraysShape::TRIANGLES, 7, 2, 0, 0},
                        {InterleavedArraysShape::LINES, 5, 0, 2, 0},
                        {InterleavedArraysShape::POINTS, 3, 0, 0, 3}};
  for (const Case & c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.vertices);
    InterleavedArraysShape * shape = new InterleavedArraysShape;
    SoVertexProperty * property = new SoVertexProperty;
    for (int i = 0; i < c.vertices; ++i) property->vertex.set1Value(i, SbVec3f(float(i), float(i % 2), 0.0f));
    shape->vertexProperty = property;
    shape->type = c.type;
    SoSeparator * root = scene({shape});
    EXPECT_EQ(primitiveCounts(root), (PrimitiveCounts{c.triangles, c.lines, c.points}));
    root->unref();
  }
}

TEST_F(InterleavedBuffers, IndicesAreSixteenBitUpTo65535Vertices)
{
  // The vertex count decides, not the indices in use: with 65536 vertices the highest index,
  // 65535, would still fit sixteen bits, yet the wide type is expected.
  for (int vertices : {65535, 65536}) {
    SCOPED_TRACE(vertices);
    InterleavedArraysShape * shape = new InterleavedArraysShape;
    SoVertexProperty * property = new SoVertexProperty;
    property->vertex.setNum(vertices);
    SbVec3f * points = property->vertex.startEditing();
    // The vertices repeat the corners (-5, -5), (5, -5) and (-5, 5), so any three in a row span
    // the same triangle, which contains the sampled point (0, -2).
    for (int i = 0; i < vertices; ++i) points[i].setValue(-5.0f + 10.0f * float(i % 3 == 1), i % 3 == 2 ? 5.0f : -5.0f, 0.0f);
    property->vertex.finishEditing();
    shape->vertexProperty = property;
    // The second triangle uses the last three vertices, so the indices reach the top of the range.
    const int32_t indices[] = {0, 1, 2, vertices - 3, vertices - 2, vertices - 1};
    shape->vertexIndex.setValues(0, 6, indices);
    SoSeparator * root = scene({shape});
    GlueCallLog log;
    render(root);
    const std::vector<vx_glglue_call> draws = log.named("glDrawElements");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].type, GLenum(vertices <= 65535 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT));
    EXPECT_EQ(draws[0].count, 6);
    const std::vector<vx_glglue_call> uploads = log.named("glBufferData");
    ASSERT_EQ(uploads.size(), 2u);
    // The first upload is the vertices, the second the indices: 6 * 2 = 12 bytes or 6 * 4 = 24.
    EXPECT_EQ(uploads[1].bytes, vertices <= 65535 ? 12 : 24);
    EXPECT_NE(pixelAt(0.0f, -2.0f), BLACK);
    root->unref();
  }
}

TEST_F(InterleavedBuffers, AChangeRebuildsBothBuffersAndTheOldOnesAreDeleted)
{
  InterleavedArraysShape * shape = new InterleavedArraysShape;
  SoVertexProperty * property = new SoVertexProperty;
  setValues(property->vertex, std::vector<SbVec3f>{{-5, -5, 0}, {5, -5, 0}, {0, 5, 0}});
  setValues(property->normal, std::vector<SbVec3f>(3, SbVec3f(0, 0, 1)));
  setValues(property->orderedRGBA, std::vector<uint32_t>(3, 0x11223344u));
  setValues(property->texCoord, std::vector<SbVec2f>(2, SbVec2f(0, 0))); // too few: left out
  property->materialBinding = SoVertexProperty::PER_VERTEX;
  shape->vertexProperty = property;
  setValues(shape->vertexIndex, std::vector<int32_t>{0, 1, 2});
  SoSeparator * root = scene({shape});
  std::set<GLuint> used;
  {
    // Each render has a log in its own block, so the upload counts are not added together.
    GlueCallLog log;
    render(root);
    const std::vector<vx_glglue_call> uploads = log.named("glBufferData");
    ASSERT_EQ(uploads.size(), 2u);
    // 12 bytes of position, 12 of normal and 4 of colour make 28 per vertex; texture coordinates
    // would have added to that.
    EXPECT_EQ(uploads[0].bytes, 3 * 28); // position, normal and colour
    EXPECT_EQ(log.named("glTexCoordPointer").size(), 0u);
    // Binding buffer 0 only unbinds, so it is skipped. The set folds repeated binds of one buffer
    // into a single name.
    for (const vx_glglue_call & bind : log.named("glBindBuffer"))
      if (bind.buffer) used.insert(bind.buffer);
  }
  // The colour's alpha 0x44 makes the shape transparent, drawn blended.
  const GLTestPixel p = pixelAt(0.0f, -2.0f);
  // Blended over black, red comes to 17 * 68 / 255, about 4.
  EXPECT_NEAR(p.r, 0x11 * 0x44 / 255, 2);
  {
    // The vertices and indices stay the same, but a change of type alone is expected to bring both
    // uploads again.
    shape->type = InterleavedArraysShape::TRIANGLE_STRIP;
    GlueCallLog log;
    render(root);
    EXPECT_EQ(log.named("glBufferData").size(), 2u);
  }
  root->unref();
  // Buffers can be deleted only with their context current, so deletion is scheduled and carried
  // out here. Without this step the names could still be alive when checked.
  SoGLCacheContextElement::runScheduled(gl.context().getCacheContextId());
  // These names come from the first render, so they are the buffers that the rebuild replaced.
  ASSERT_EQ(used.size(), 2u);
  for (GLuint name : used) EXPECT_FALSE(glIsBuffer(name)) << name;
}

TEST_F(InterleavedBuffers, StripFacesArePickedWithTheirNumberInDrawingOrder)
{
  InterleavedArraysShape * shape = new InterleavedArraysShape;
  SoVertexProperty * property = new SoVertexProperty;
  // Vertices go up in pairs, 3 apart: (0, 0), (0, 3), (3, 0), (3, 3) and so on to x = 9.
  for (int i = 0; i < 8; ++i) property->vertex.set1Value(i, SbVec3f(3.0f * float(i / 2), 3.0f * float(i % 2), 0.0f));
  shape->vertexProperty = property;
  SoSeparator * root = scene({shape});
  struct Case {
    int type;
    int vertices;
    std::vector<SbVec2f> faceCentres;
  };
  // Each point lies inside one face only. Triangle 1 of the strip has the corners (0, 3), (3, 0)
  // and (3, 3) and contains (2.4, 2.1); the quads are 3 wide, so their centres are at 1.5, 4.5 and
  // 7.5.
  const Case cases[] = {{InterleavedArraysShape::TRIANGLE_STRIP, 5, {{0.6f, 0.9f}, {2.4f, 2.1f}, {3.6f, 0.9f}}},
                        {InterleavedArraysShape::QUAD_STRIP, 8, {{1.5f, 1.5f}, {4.5f, 1.5f}, {7.5f, 1.5f}}}};
  for (const Case & c : cases) {
    SCOPED_TRACE(c.type);
    // The same shape is changed in place, so picking has to follow the new type and indices.
    shape->type = c.type;
    std::vector<int32_t> indices;
    for (int i = 0; i < c.vertices; ++i) indices.push_back(i);
    setValues(shape->vertexIndex, indices);
    for (size_t face = 0; face < c.faceCentres.size(); ++face) {
      const std::unique_ptr<SoPickedPoint> hit = pickAt(root, c.faceCentres[face][0], c.faceCentres[face][1], 0.5f);
      ASSERT_TRUE(hit) << face;
      const SoFaceDetail * detail = dynamic_cast<const SoFaceDetail *>(hit->getDetail());
      ASSERT_TRUE(detail);
      EXPECT_EQ(detail->getFaceIndex(), int(face));
    }
  }
  root->unref();
}

} // namespace
