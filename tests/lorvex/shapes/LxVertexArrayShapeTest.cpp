#define GL_GLEXT_PROTOTYPES 1

#include <lorvex/nodes/VertexArrayShape.h>

#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoGLCacheContextElement.h>
#include <Inventor/misc/SoGLOffscreenContext.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCoordinate4.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPackedColor.h>
#include <Inventor/nodes/SoTranslation.h>
#include <vx/glglue.h>

#include "ShapeProbes.h"
#include "ShapeScene.h"
#include "support/DebugErrorCapture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <set>
#include <vector>

namespace {

// The names of the buffers a stretch of calls bound.
std::set<GLuint>
boundNames(const GlueCallLog & log)
{
  std::set<GLuint> names;
  for (const vx_glglue_call & call : log.named("glBindBuffer"))
    if (call.buffer) names.insert(call.buffer);
  return names;
}

std::vector<GLsizei>
drawCounts(const GlueCallLog & log)
{
  std::vector<GLsizei> counts;
  for (const vx_glglue_call & call : log.named("glDrawElements")) counts.push_back(call.count);
  return counts;
}

class VertexArrayShape : public ShapeScene {
protected:
  void TearDown() override
  {
    vx_glglue_reset_for_tests();
    ShapeScene::TearDown();
  }

  // A shape over points (x, y, 0), indexed by indices.
  static LxVertexArrayShape * shapeOver(const std::vector<SbVec3f> & points, const std::vector<int32_t> & indices,
                                        int mode = LxVertexArrayShape::AUTO)
  {
    LxVertexArrayShape * shape = new LxVertexArrayShape;
    SoCoordinate3 * coords = new SoCoordinate3;
    setValues(coords->point, points);
    shape->vertexCoord = coords;
    setValues(shape->vertexIndex, indices);
    shape->renderAsVertexBufferObject = mode;
    return shape;
  }

  // n points along x, far enough apart to be told apart in the pictures.
  static std::vector<SbVec3f> row(int n)
  {
    std::vector<SbVec3f> points;
    for (int i = 0; i < n; ++i) points.emplace_back(-8.0f + 0.5f * float(i % 32), i < 32 ? 0.0f : 4.0f, 0.0f);
    return points;
  }

  static const std::vector<SbVec3f> & triangle()
  {
    static const std::vector<SbVec3f> points{{-5.0f, -5.0f, 0.0f}, {5.0f, -5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}};
    return points;
  }
};

TEST_F(VertexArrayShape, IndicesOutsideAPrimitiveOrBeyondTheArraysAreSkipped)
{
  for (int mode : {LxVertexArrayShape::OFF, LxVertexArrayShape::ON}) {
    SCOPED_TRACE(mode);
    DebugErrorCapture errors;
    SoSeparator * root = scene({shapeOver(triangle(), {5, -5, 0, 1, 2, -5, 0, 1, 9, -12, 0}, mode)});
    const std::vector<FeedbackPrimitive> drawn = feedback(root);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, FeedbackPrimitive::POLYGON);
    for (const SbVec3f & corner : triangle()) EXPECT_TRUE(hasVertexNear(drawn, corner));
    EXPECT_EQ(generatedTriangles(root), 1);
    EXPECT_TRUE(errors.contains("LxVertexArrayShapeP::parseIndices")) << errors.describe();
    root->unref();
  }
}

TEST_F(VertexArrayShape, PrimitiveCountsFollowTheGLModes)
{
  struct Case {
    std::vector<int32_t> indices;
    int triangles, lines, points;
  };
  const Case cases[] = {
      {{-5, 0, 1, 2, 3, 4, 5}, 2, 0, 0},       {{-1, 0}, 0, 0, 1},
      {{-5}, 0, 0, 0},                         {{-6, 0, 1, 2, 3}, 2, 0, 0},
      {{-8, 0, 1, 2, 3, 4, 5, 6, 7}, 4, 0, 0}, {{-2, 0, 1, 2, 3}, 0, 2, 0},
      {{-9, 0, 1, 2, 3, 4, 5, 6, 7}, 6, 0, 0}, {{-9, 0, 1, 2}, 0, 0, 0},
      {{-7, 0, 1}, 0, 0, 0},                   {{-10, 0, 1, 2, 3, 4}, 3, 0, 0},
      {{-4, 0, 1, 2}, 0, 2, 0},                {{-5, 0, 1, 2, -2, 3, 4, -1, 5, 6}, 1, 1, 2},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.indices));
    SoSeparator * root = scene({shapeOver(row(8), c.indices)});
    EXPECT_EQ(primitiveCounts(root), (PrimitiveCounts{c.triangles, c.lines, c.points}));
    root->unref();
  }
}

TEST_F(VertexArrayShape, ClientMemoryOrBufferObjectsByModeAndSize)
{
  struct Case {
    int mode;
    int points;
    bool buffers;
  };
  const Case cases[] = {{LxVertexArrayShape::AUTO, 32, false},
                        {LxVertexArrayShape::AUTO, 33, true},
                        {LxVertexArrayShape::ON, 3, true},
                        {LxVertexArrayShape::OFF, 64, false}};
  for (const Case & c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.points);
    std::vector<int32_t> indices{-1};
    for (int i = 0; i < c.points; ++i) indices.push_back(i);
    SoSeparator * root = scene({shapeOver(row(c.points), indices, c.mode)});
    GlueCallLog recorder;
    render(root);
    EXPECT_EQ(recorder.count("glBufferData") > 0, c.buffers);
    EXPECT_NE(pixelAt(-8.0f, 0.0f), BLACK);
    EXPECT_NE(pixelAt(-8.0f + 0.5f * float((c.points - 1) % 32), c.points > 32 ? 4.0f : 0.0f), BLACK);
    root->unref();
  }
}

TEST_F(VertexArrayShape, OnePrimitiveDrawsFromTheIndexBufferSeveralFromClientMemory)
{
  LxVertexArrayShape * shape = shapeOver(triangle(), {-5, 0, 1, 2}, LxVertexArrayShape::ON);
  SoSeparator * root = scene({shape});
  {
    GlueCallLog recorder;
    render(root);
    EXPECT_EQ(drawCounts(recorder), std::vector<GLsizei>{3});
    EXPECT_EQ(recorder.count("glBufferData"), 2); // the points and the indices
  }
  EXPECT_NE(pixelAt(0.0f, 0.0f), BLACK);
  setValues(shape->vertexIndex, std::vector<int32_t>{-5, 0, 1, 2, -1, 0});
  {
    GlueCallLog recorder;
    render(root);
    EXPECT_EQ(drawCounts(recorder), (std::vector<GLsizei>{3, 1}));
    EXPECT_EQ(recorder.count("glBufferData"), 0);
  }
  EXPECT_NE(pixelAt(0.0f, 0.0f), BLACK);
  shape->vertexIndex.setNum(0);
  render(root);
  EXPECT_EQ(litPixels(), 0);
  root->unref();
}

TEST_F(VertexArrayShape, PackedColoursReachGLInTheirByteOrder)
{
  for (int mode : {LxVertexArrayShape::OFF, LxVertexArrayShape::ON}) {
    SCOPED_TRACE(mode);
    LxVertexArrayShape * shape = shapeOver(triangle(), {-5, 0, 1, 2}, mode);
    SoPackedColor * colors = new SoPackedColor;
    setValues(colors->orderedRGBA, std::vector<uint32_t>(3, 0x11223344u));
    shape->vertexColor = colors;
    SoSeparator * root = scene({shape});
    render(root);
    const GLTestPixel p = pixelAt(0.0f, 0.0f);
    EXPECT_EQ(p.r, 0x11);
    EXPECT_EQ(p.g, 0x22);
    EXPECT_EQ(p.b, 0x33);
    root->unref();
  }
}

TEST_F(VertexArrayShape, TheMaterialColourReturnsAfterVertexColours)
{
  SoMaterial * green = new SoMaterial;
  green->diffuseColor.setValue(0.0f, 1.0f, 0.0f);
  LxVertexArrayShape * shape = shapeOver(triangle(), {-5, 0, 1, 2});
  SoBaseColor * red = new SoBaseColor;
  setValues(red->rgb, std::vector<SbColor>(3, SbColor(1.0f, 0.0f, 0.0f)));
  shape->vertexColor = red;
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 2.0f;
  SoTranslation * right = new SoTranslation;
  right->translation.setValue(7.0f, 0.0f, 0.0f);
  SbVec4f afterShape;
  // No separator between the two: the cube trusts what the lazy element
  // believes GL holds.
  SoSeparator * root = scene({green, shape, lazyColorProbe(&afterShape), right, cube});
  render(root);
  EXPECT_EQ(pixelAt(0.0f, 0.0f), (GLTestPixel{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(7.0f, 0.0f), (GLTestPixel{0, 255, 0, 255}));
  EXPECT_EQ(afterShape, SbVec4f(0.0f, 1.0f, 0.0f, 1.0f));
  root->unref();
}

TEST_F(VertexArrayShape, DestroyedShapesHandTheirBuffersToDeferredDeletion)
{
  GlueCallLog recorder;
  for (int i = 0; i < 50; ++i) {
    SoSeparator * root = scene({shapeOver(triangle(), {-5, 0, 1, 2}, LxVertexArrayShape::ON)});
    render(root);
    root->unref();
  }
  const std::set<GLuint> names = boundNames(recorder);
  ASSERT_FALSE(names.empty());
  // The last shape's buffers still wait for their deletion.
  int live = 0;
  for (GLuint name : names) live += glIsBuffer(name) ? 1 : 0;
  EXPECT_GT(live, 0);
  SoGLCacheContextElement::runScheduled(gl.context().getCacheContextId());
  for (GLuint name : names) EXPECT_FALSE(glIsBuffer(name)) << name;
}

TEST_F(VertexArrayShape, EachContextGetsItsOwnBuffersDroppedWithTheContext)
{
  LxVertexArrayShape * shape = shapeOver(triangle(), {-5, 0, 1, 2}, LxVertexArrayShape::ON);
  SoSeparator * root = scene({shape});
  render(root);
  {
    GlueCallLog recorder;
    {
      SoGLOffscreenContext other(SIZE, SIZE);
      ASSERT_TRUE(other.makeCurrent());
      SoGLRenderAction action(viewport());
      action.setCacheContext(other.getCacheContextId());
      action.apply(root);
      EXPECT_EQ(recorder.count("glGenBuffers"), 8);
      EXPECT_EQ(recorder.count("glBufferData"), 2); // the points and the indices
      static_cast<SoCoordinate3 *>(shape->vertexCoord.getValue())->point.set1Value(2, SbVec3f(0.0f, -9.0f, 0.0f));
      recorder.calls.clear();
      action.apply(root);
      EXPECT_EQ(recorder.count("glBufferData"), 1);
      recorder.calls.clear();
    }
    EXPECT_EQ(recorder.count("glDeleteBuffers"), 8);
  }
  ASSERT_TRUE(gl.context().makeCurrent());
  // The new point reaches the first context's buffers too.
  GlueCallLog recorder;
  render(root);
  EXPECT_EQ(recorder.count("glGenBuffers"), 0);
  EXPECT_GE(recorder.count("glBufferData"), 1);
  EXPECT_EQ(pixelAt(0.0f, 3.0f), BLACK);
  EXPECT_NE(pixelAt(0.0f, -7.0f), BLACK);
  root->unref();
}

TEST_F(VertexArrayShape, BoxCountsTheNamedPointsOfEitherCoordinateNode)
{
  LxVertexArrayShape * shape = new LxVertexArrayShape;
  SoCoordinate4 * coords = new SoCoordinate4;
  setValues(coords->point, std::vector<SbVec4f>{{2, 4, 6, 2}, {0, 0, 0, 1}, {9, 9, 9, 1}});
  shape->vertexCoord = coords;
  setValues(shape->vertexIndex, std::vector<int32_t>{-2, 0, 1, 1, 7});
  SoSeparator * root = scene({shape});
  const SbBox3f box = boxOf(root);
  EXPECT_EQ(box.getMin(), SbVec3f(0, 0, 0));
  EXPECT_EQ(box.getMax(), SbVec3f(1, 2, 3));
  shape->vertexIndex.setNum(0);
  EXPECT_TRUE(boxOf(root).isEmpty());
  root->unref();
}

TEST_F(VertexArrayShape, PicksHitTheGeneratedTriangles)
{
  SoSeparator * root = scene({shapeOver(triangle(), {-1, 2, -5, 0, 1, 2})});
  const std::unique_ptr<SoPickedPoint> hit = pickAt(root, 1.0f, -2.0f, 1.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->getPoint()[0], 1.0f, 0.2f);
  EXPECT_NEAR(hit->getPoint()[1], -2.0f, 0.2f);
  EXPECT_FALSE(pickAt(root, 8.0f, 8.0f, 1.0f));
  root->unref();
}

} // namespace
