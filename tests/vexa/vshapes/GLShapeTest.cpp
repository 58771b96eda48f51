#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoMarkerSet.h>

#include <vx/glglue.h>

#include "ShapeTestSupport.h"
#include "support/GLSceneTest.h"
#include "support/GLTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// An orthographic camera over x -0.5..3.5 and y -1.5..2.5 on a 64 x 64
// viewport: world (x, y) lies at pixel (16 (x + 0.5), 16 (y + 1.5)); the
// first square's centre at (16, 32), the second's at (48, 32).
const std::string camera = "OrthographicCamera { position 1.5 0.5 5 height 4 }\n";
const std::string unlit = "LightModel { model BASE_COLOR }\n";
const std::string redGreen = "Material { diffuseColor [ 1 0 0, 0 1 0 ] }\n";

const GLTestPixel black{0, 0, 0, 255};
const GLTestPixel red{255, 0, 0, 255};
const GLTestPixel green{0, 255, 0, 255};
const GLTestPixel grey{204, 204, 204, 255};

// Draws through an offscreen renderer on a black background and reads
// its pixels.
class GLShape : public ::testing::Test {
protected:
  static constexpr int SIZE = 64;

  void draw(SoNode * root) { ASSERT_TRUE(renderer.render(root)); }
  void draw(const SceneHolder & scene)
  {
    ASSERT_NE(scene.get(), nullptr);
    draw(scene.get());
  }
  // (x, y) from the bottom-left corner; alpha is always opaque.
  GLTestPixel pixel(int x, int y) const
  {
    const unsigned char * buffer = renderer.getBuffer();
    if (!buffer || x < 0 || y < 0 || x >= SIZE || y >= SIZE) {
      ADD_FAILURE() << "no pixel (" << x << ", " << y << ")";
      return GLTestPixel{};
    }
    const unsigned char * p = buffer + 3 * (y * SIZE + x);
    return GLTestPixel{p[0], p[1], p[2], 255};
  }

  SoOffscreenRenderer renderer{SbViewportRegion(SIZE, SIZE)};
};

struct ColorCase {
  const char * name;
  std::string scene;  // after the camera, the light model and the materials
  GLTestPixel first, second;
  GLTestPixel between = GLTestPixel{0, 0, 0, 255};
};

std::ostream &
operator<<(std::ostream & out, const ColorCase & c)
{
  return out << c.name;
}

class GLShapeColors : public GLShape, public ::testing::WithParamInterface<ColorCase> {};

// Each shape covers the squares with the colours its binding gives them.
TEST_P(GLShapeColors, FillTheSquaresAsBound)
{
  const ColorCase & c = GetParam();
  SceneHolder scene(camera + unlit + redGreen + twoSquares() + c.scene);
  draw(scene);
  EXPECT_EQ(pixel(16, 32), c.first);
  EXPECT_EQ(pixel(48, 32), c.second);
  EXPECT_EQ(pixel(32, 32), c.between);
}

const char * bothFaces = "coordIndex [ 0, 1, 2, 3, -1, 4, 5, 6, 7, -1 ]";

INSTANTIATE_TEST_SUITE_P(
    Shapes, GLShapeColors,
    ::testing::Values(
        ColorCase{"IndexedFaceSetOverall", std::string("IndexedFaceSet { ") + bothFaces + " }", red, red},
        ColorCase{"IndexedFaceSetPerFace",
                  std::string("MaterialBinding { value PER_FACE } IndexedFaceSet { ") + bothFaces + " }", red, green},
        ColorCase{"IndexedFaceSetPerFaceIndexed",
                  std::string("MaterialBinding { value PER_FACE_INDEXED } IndexedFaceSet { ") + bothFaces +
                      " materialIndex [ 1, 0 ] }",
                  green, red},
        ColorCase{"IndexedFaceSetPerVertexIndexed",
                  std::string("MaterialBinding { value PER_VERTEX_INDEXED } IndexedFaceSet { ") + bothFaces +
                      " materialIndex [ 1, 1, 1, 1, -1, 0, 0, 0, 0, -1 ] }",
                  green, red},
        ColorCase{"IndexedFaceSetPackedColours",
                  std::string("MaterialBinding { value PER_FACE } IndexedFaceSet { vertexProperty VertexProperty {"
                              " orderedRGBA [ 0xccccccff, 0xff0000ff ] materialBinding PER_FACE } ") +
                      bothFaces + " }",
                  grey, red},
        ColorCase{"FaceSetPerFace", "MaterialBinding { value PER_FACE } FaceSet { numVertices [ 4, 4 ] }", red, green},
        ColorCase{"TriangleStripSetPerPart",
                  "MaterialBinding { value PER_PART } Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0, 1 1 0,"
                  " 2 0 0, 3 0 0, 2 1 0, 3 1 0 ] } TriangleStripSet { numVertices [ 4, 4 ] }",
                  red, green},
        ColorCase{"QuadMeshPerFace",
                  "MaterialBinding { value PER_FACE } Coordinate3 { point [ 0 1 0, 1 1 0, 2 1 0, 3 1 0,"
                  " 0 0 0, 1 0 0, 2 0 0, 3 0 0 ] } QuadMesh { verticesPerColumn 2 verticesPerRow 4 }",
                  // The third quad's material index is past the list: clamped to the last.
                  red, green, green}),
    [](const ::testing::TestParamInfo<ColorCase> & info) { return std::string(info.param.name); });

// The drawing arrays are rebuilt when the shape or its coordinates change.
TEST_F(GLShape, IndexedFaceSetFollowsChangesBetweenFrames)
{
  SceneHolder scene(camera + unlit + redGreen + twoSquares() +
                    "MaterialBinding { value PER_FACE_INDEXED } IndexedFaceSet { " + bothFaces +
                    " materialIndex [ 0, 1 ] }");
  draw(scene);
  EXPECT_EQ(pixel(16, 32), red);
  SoNode * faces = scene.get()->getChild(scene.get()->getNumChildren() - 1);
  static_cast<SoMFInt32 *>(faces->getField("materialIndex"))->setValues(0, 2, std::vector<int32_t>{1, 0}.data());
  draw(scene);
  EXPECT_EQ(pixel(16, 32), green);
  EXPECT_EQ(pixel(48, 32), red);

  // Move the first square up by one unit: its old centre is empty now.
  SoNode * coords = scene.get()->getChild(3);
  SoMFVec3f * point = static_cast<SoMFVec3f *>(coords->getField("point"));
  ASSERT_NE(point, nullptr);
  for (int i = 0; i < 4; ++i) point->set1Value(i, (*point)[i] + SbVec3f(0, 1.5f, 0));
  draw(scene);
  EXPECT_EQ(pixel(16, 32), black);
  EXPECT_EQ(pixel(16, 56), green);
}

// Without buffer objects the arrays are drawn from memory, to the same
// pixels.
TEST_F(GLShape, IndexedFaceSetDrawsWithoutBufferObjects)
{
  SceneHolder scene(camera + unlit + redGreen + twoSquares() + "MaterialBinding { value PER_FACE } IndexedFaceSet { " +
                    bothFaces + " }");
  for (const int noBuffers : {0, 1}) {
    SCOPED_TRACE(noBuffers);
    vx_glglue_test_force(0, noBuffers);
    draw(scene);
    vx_glglue_test_force(0, 0);
    EXPECT_EQ(pixel(16, 32), red);
    EXPECT_EQ(pixel(48, 32), green);
  }
}

void
recordUpload(void * data, const vx_glglue_call * call)
{
  if (std::string(call->name) == "glBufferData" && call->target == GL_ELEMENT_ARRAY_BUFFER)
    static_cast<std::vector<GLsizeiptr> *>(data)->push_back(call->bytes);
}

// Buffers are filled at the first draw and after a change, not at every
// frame; the index buffer holds three indices per triangle.
TEST_F(GLShape, IndexedFaceSetUploadsOncePerChange)
{
  SceneHolder scene(camera + twoSquares() + "IndexedFaceSet { " + bothFaces + " }");
  std::vector<GLsizeiptr> uploads;
  vx_glglue_test_set_recorder(&recordUpload, &uploads);
  draw(scene);
  draw(scene);
  EXPECT_EQ(uploads, (std::vector<GLsizeiptr>{4 * 3 * sizeof(GLuint)}));
  SoNode * faces = scene.get()->getChild(scene.get()->getNumChildren() - 1);
  static_cast<SoMFInt32 *>(faces->getField("coordIndex"))->setNum(5);  // the first face only
  draw(scene);
  vx_glglue_test_set_recorder(nullptr, nullptr);
  EXPECT_EQ(uploads, (std::vector<GLsizeiptr>{4 * 3 * sizeof(GLuint), 2 * 3 * sizeof(GLuint)}));
  EXPECT_EQ(pixel(48, 32), black);
}

// Lit faces get generated normals facing the light: brighter than ambient.
TEST_F(GLShape, LitFacesUseGeneratedNormals)
{
  SceneHolder scene(camera + "DirectionalLight { direction 0 0 -1 }" + redGreen + twoSquares() +
                    "IndexedFaceSet { " + bothFaces + " }");
  draw(scene);
  const GLTestPixel lit = pixel(16, 32);
  EXPECT_GT(lit.r, 200);
  EXPECT_LT(lit.g, 60);
}

// Arrays are switched off again after drawing, and GL's current colour
// is the first material's.
TEST_F(GLShape, IndexedFaceSetLeavesNoClientArraysEnabled)
{
  bool arraysOff = false;
  Probe probe([&](SoAction * action) {
    if (!action->isOfType(SoGLRenderAction::getClassTypeId())) return;
    arraysOff = !glIsEnabled(GL_VERTEX_ARRAY) && !glIsEnabled(GL_COLOR_ARRAY) && !glIsEnabled(GL_NORMAL_ARRAY);
  });
  SceneHolder scene(camera + redGreen + twoSquares() + "MaterialBinding { value PER_FACE } IndexedFaceSet { " +
                    bothFaces + " }");
  ASSERT_NE(scene.get(), nullptr);
  scene.get()->addChild(probe.node);
  draw(scene);
  EXPECT_EQ(probe.glVisits, 1);
  EXPECT_TRUE(arraysOff);
}

// Lines and points without normals are drawn unlit, in the diffuse colour.
TEST_F(GLShape, LineSetAndPointSetAreVisible)
{
  SceneHolder lines(camera + redGreen + "Coordinate3 { point [ -1 0.53125 0, 4 0.53125 0 ] } LineSet { }");
  draw(lines);
  EXPECT_EQ(pixel(20, 32), red);
  EXPECT_EQ(pixel(20, 40), black);

  SceneHolder indexed(camera + redGreen + "Coordinate3 { point [ 1.03125 -1 0, 1.03125 3 0 ] }"
                                          "IndexedLineSet { coordIndex [ 0, 1 ] }");
  draw(indexed);
  EXPECT_EQ(pixel(24, 50), red);

  SceneHolder points(camera + redGreen +
                     "DrawStyle { pointSize 5 } Coordinate3 { point [ 0.53 0.53 0 ] } PointSet { }");
  draw(points);
  EXPECT_EQ(pixel(16, 32), red);
  EXPECT_EQ(pixel(16, 40), black);
}

// A marker's bitmap is centred on the pixel its point projects into.
TEST_F(GLShape, MarkerBitmapIsCentredAtThePoint)
{
  // A full 5 x 5 block, rows top first.
  const unsigned char block[5] = {0xf8, 0xf8, 0xf8, 0xf8, 0xf8};
  const int index = 200;
  SoMarkerSet::addMarker(index, SbVec2s(5, 5), block);
  // The point projects to the middle of pixel (16, 32).
  SceneHolder scene(camera + redGreen + "Coordinate3 { point [ 0.53125 0.53125 0, 2.53125 0.53125 0 ] }"
                                        "MarkerSet { markerIndex [ " +
                    std::to_string(index) + ", -1 ] }");
  draw(scene);
  for (int d = -2; d <= 2; ++d) {
    EXPECT_EQ(pixel(16 + d, 32), red) << d;
    EXPECT_EQ(pixel(16, 32 + d), red) << d;
  }
  EXPECT_EQ(pixel(13, 32), black);
  EXPECT_EQ(pixel(19, 32), black);
  EXPECT_EQ(pixel(16, 29), black);
  EXPECT_EQ(pixel(16, 35), black);
  EXPECT_EQ(pixel(48, 32), black);  // marker -1: none
  EXPECT_TRUE(SoMarkerSet::removeMarker(index));

  // A built-in marker: PLUS_9_9 crosses the point's pixel.
  SceneHolder plus(camera + redGreen + "Coordinate3 { point [ 0.53125 0.53125 0 ] } MarkerSet { markerIndex " +
                   std::to_string(SoMarkerSet::PLUS_9_9) + " }");
  draw(plus);
  EXPECT_EQ(pixel(16, 32), red);
  EXPECT_EQ(pixel(12, 32), red);
  EXPECT_EQ(pixel(12, 28), black);
}

} // namespace
