/*
 * Checks LxHQSphere by its generated vertices, triangle counts, bounding box, pick results and
 * rendered brightness. The level field sets how fine the mesh is, while the radius scales it and
 * also governs boxes and picks. The fixture keeps its own reference to one sphere, so a test can
 * apply an action to it directly or hang it under a temporary root and release that root without
 * losing the sphere.
 */
#include <lorvex/nodes/LxHQSphere.h>

#include <Inventor/SoPickedPoint.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <vx/glglue.h>

#include "ShapeScene.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Vertex {
  SbVec3f point;
  SbVec2f uv;
};

// Yields three entries per triangle in the order of generation; corners shared by several
// triangles appear once for each.
std::vector<Vertex>
generatedVertices(SoNode * node)
{
  std::vector<Vertex> vertices;
  SoCallbackAction action;
  action.addTriangleCallback(
      SoShape::getClassTypeId(),
      [](void * data, SoCallbackAction *, const SoPrimitiveVertex * a, const SoPrimitiveVertex * b,
         const SoPrimitiveVertex * c) {
        // Texture coordinates arrive with four components, of which the first two are kept.
        for (const SoPrimitiveVertex * v : {a, b, c}) {
          const SbVec4f & t = v->getTextureCoords();
          static_cast<std::vector<Vertex> *>(data)->push_back({v->getPoint(), SbVec2f(t[0], t[1])});
        }
      },
      &vertices);
  action.apply(node);
  return vertices;
}

// Asks the primitive count action instead of generating triangles, so the two answers can be
// checked against each other.
int
trianglesOf(SoNode * node)
{
  SoGetPrimitiveCountAction count;
  count.apply(node);
  return count.getTriangleCount();
}

class HQSphere : public ShapeScene {
protected:
  void SetUp() override
  {
    ShapeScene::SetUp();
    sphere = new LxHQSphere;
    sphere->ref();
  }
  void TearDown() override
  {
    sphere->unref();
    ShapeScene::TearDown();
  }

  LxHQSphere * sphere = nullptr;
};

TEST_F(HQSphere, LevelOneMeshWithItsSeamCopies)
{
  sphere->level = 1;
  const SbVec3f py(0, 1, 0), pz(0, 0, 1), px(1, 0, 0), nx(-1, 0, 0), ny(0, -1, 0), nz(0, 0, -1);
  // The six corners of an octahedron, then copies for the texture seam at -z. That corner has u =
  // 0 where it meets -x and u = 1 where it meets +x; with a single copy, a triangle from -z to +x
  // at 0.75 would run backwards across most of the texture.
  const Vertex table[12] = {{py, {0.5f, 1}},   {pz, {0.5f, 0.5f}}, {px, {0.75f, 0.5f}}, {nx, {0.25f, 0.5f}},
                            {ny, {0.5f, 0}},   {nz, {0, 0.5f}},    {nz, {1, 0.5f}},     {py, {0.5f, 1}},
                            {px, {0.75f, 0.5f}}, {nz, {1, 0.5f}},  {px, {0.75f, 0.5f}}, {ny, {0.5f, 0}}};
  // Eight triangles as places in the table. The comparison goes entry by entry, so a change in the
  // order or in the starting corner of a triangle fails too.
  const int indices[24] = {0, 1, 2, 3, 1, 0, 4, 1, 3, 2, 1, 4, 6, 7, 8, 5, 3, 0, 5, 4, 3, 9, 10, 11};
  const std::vector<Vertex> vertices = generatedVertices(sphere);
  ASSERT_EQ(vertices.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    EXPECT_TRUE(nearVec3(vertices[i].point, table[indices[i]].point, 1e-6f)) << i;
    EXPECT_NEAR(vertices[i].uv[0], table[indices[i]].uv[0], 1e-6f) << i;
    EXPECT_NEAR(vertices[i].uv[1], table[indices[i]].uv[1], 1e-6f) << i;
  }
}

TEST_F(HQSphere, TriangleCountsFollowTheClampedLevel)
{
  // Each level splits a triangle into four, so the count is 8 * 4^(level - 1): 128 at level 3, and
  // 2048 for the untouched sphere, as at level 5. Levels below 1 count as 1.
  EXPECT_EQ(trianglesOf(sphere), 2048);
  for (int level : {-1, 0, -3}) {
    LxHQSphere * fresh = new LxHQSphere;
    fresh->ref();
    fresh->level = level;
    EXPECT_EQ(trianglesOf(fresh), 8) << level;
    fresh->unref();
  }
  sphere->level = 3;
  EXPECT_EQ(trianglesOf(sphere), 128);
  // 128 triangles with 3 corners each.
  EXPECT_EQ(generatedVertices(sphere).size(), 384u);
}

TEST_F(HQSphere, BoxesUseTheAbsoluteRadius)
{
  // The negative radius matters: used with its sign, it would swap the minimum and maximum of the
  // box.
  for (float r : {1.0f, 2.0f, -1.0f}) {
    sphere->radius = r;
    SoGetBoundingBoxAction bbox(viewport());
    bbox.apply(sphere);
    const float a = std::fabs(r);
    EXPECT_TRUE(nearVec3(bbox.getBoundingBox().getMin(), SbVec3f(-a, -a, -a), 0)) << r;
    EXPECT_TRUE(nearVec3(bbox.getBoundingBox().getMax(), SbVec3f(a, a, a), 0)) << r;
  }
}

TEST_F(HQSphere, PicksHitTheExactSphere)
{
  sphere->radius = 2.0f;
  sphere->level = 1;
  SoRayPickAction pick(viewport());
  pick.setRay(SbVec3f(0, 0, 10), SbVec3f(0, 0, -1));
  // Without this only the nearest hit is kept; the test wants both the entry at z = 2 and the exit
  // at z = -2, nearest first.
  pick.setPickAll(TRUE);
  pick.apply(sphere);
  const SoPickedPointList & hits = pick.getPickedPointList();
  ASSERT_EQ(hits.getLength(), 2);
  EXPECT_TRUE(nearVec3(hits[0]->getPoint(), SbVec3f(0, 0, 2), 1e-5f));
  EXPECT_TRUE(nearVec3(hits[0]->getNormal(), SbVec3f(0, 0, 1), 1e-5f));
  const SbVec4f uv = hits[0]->getTextureCoords();
  // The same texture coordinates that the mesh gives its +z corner.
  EXPECT_NEAR(uv[0], 0.5f, 1e-6f);
  EXPECT_NEAR(uv[1], 0.5f, 1e-6f);
  EXPECT_TRUE(nearVec3(hits[1]->getPoint(), SbVec3f(0, 0, -2), 1e-5f));
  EXPECT_TRUE(nearVec3(hits[1]->getNormal(), SbVec3f(0, 0, -1), 1e-5f));

  // A ray that only touches the sphere.
  pick.setRay(SbVec3f(2, 0, 10), SbVec3f(0, 0, -1));
  // At x = 2, the radius, entry and exit fall together at (2, 0, 0), and that must be reported
  // once.
  pick.apply(sphere);
  EXPECT_EQ(pick.getPickedPointList().getLength(), 1);
}

// Spheres of radius 1 and 3 filling the same pixels under a directional
// light are equally bright: the scale does not reach the normals, even where
// GL does not normalise them.
TEST_F(HQSphere, ScaledSpheresAreLitLikeUnitOnes)
{
  // Camera distance, height and far plane all grow with r, so the sphere fills the same pixels at
  // any radius and only the length of the normals could change the brightness.
  auto centreBrightness = [&](float r) {
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoOrthographicCamera * camera = new SoOrthographicCamera;
    camera->position.setValue(0, 0, 10 * r);
    camera->height = 3.0f * r;
    camera->farDistance = 20 * r;
    root->addChild(camera);
    SoDirectionalLight * light = new SoDirectionalLight;
    light->direction.setValue(0.3f, -0.2f, -1.0f);
    root->addChild(light);
    SoCallback * noNormalize = new SoCallback;
    noNormalize->setCallback([](void *, SoAction * action) {
      // With normalising off, a scale of 3 that reached the normals would shorten them to a third
      // and darken the sphere. The type check keeps the GL call out of actions that do not render.
      if (action->isOfType(SoGLRenderAction::getClassTypeId())) glDisable(GL_NORMALIZE);
    });
    root->addChild(noNormalize);
    sphere->radius = r;
    root->addChild(sphere);
    render(root);
    // Frees the camera, light and callback; the sphere lives on through the fixture's reference
    // and goes into the next root.
    root->unref();
    return pixel(SIZE / 2 + 10, SIZE / 2 + 10);
  };
  const GLTestPixel unit = centreBrightness(1.0f);
  const GLTestPixel large = centreBrightness(3.0f);
  // Rules out two black pictures, which would also be equally bright.
  EXPECT_GT(unit.r, 50);
  EXPECT_NEAR(large.r, unit.r, 2);
  EXPECT_NEAR(large.g, unit.g, 2);
}

// Without vertex arrays the sphere is drawn in immediate mode, to the same
// pixels.
TEST_F(HQSphere, ImmediateModeDrawsTheSamePixels)
{
  sphere->radius = 5.0f;
  SoSeparator * root = scene({sphere});
  render(root);
  const int withArrays = litPixels();
  // Makes sure that the sphere was drawn at all, since two empty images would have equal counts.
  EXPECT_GT(withArrays, 1000);
  vx_glglue_test_force(1, 1);
  render(root);
  // Vertex arrays are switched back on right after the second render, so the setting does not
  // reach later tests; the pixels counted next are still those of that render.
  vx_glglue_test_force(0, 0);
  EXPECT_EQ(litPixels(), withArrays);
  root->unref();
}

} // namespace
