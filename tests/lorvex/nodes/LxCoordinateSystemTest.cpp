/*
 * Checks that LxCoordinateSystem multiplies the current matrix by one whose rows are its three
 * axis fields, so that a local point (x, y, z) becomes x * xAxis + y * yAxis + z * zAxis. The
 * fixture puts the node first under a referenced root, and shapes added after it are the ones
 * affected. The same mapping is then observed through bounding boxes, the matrix action, rendering
 * and picking, with axes that turn, stretch, mirror and shear.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/LxCoordinateSystem.h>

#include <Inventor/SoPath.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

namespace {

class CoordinateSystem : public GLSceneTest {
protected:
  void SetUp() override
  {
    GLSceneTest::SetUp();
    lorvex_init();
    root = new SoSeparator;
    root->ref();
    axes = new LxCoordinateSystem;
    root->addChild(axes);
  }
  // Tests that put root under a scene of their own release that scene themselves; this reference
  // keeps root alive until here.
  void TearDown() override { root->unref(); }

  void setAxes(const SbVec3f & x, const SbVec3f & y, const SbVec3f & z)
  {
    axes->xAxis = x;
    axes->yAxis = y;
    axes->zAxis = z;
  }

  SoSeparator * root = nullptr;
  LxCoordinateSystem * axes = nullptr;
};

// A unit cube centred at (0.5, 0, 0) under the node: where its box lands.
TEST_F(CoordinateSystem, BoundingBoxesFollowTheAxes)
{
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(0.5f, 0.0f, 0.0f);
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 1.0f;
  root->addChild(move);
  root->addChild(cube);
  struct Case {
    const char * what;
    SbVec3f x, y, z, min, max;
  };
  // In the sheared case x' = x + y. With x from 0 to 1 and y from -0.5 to 0.5, that spans -0.5 to
  // 1.5, while y' = y stays within half a unit. In the mirrored case z' = -3z, so 0.5 goes to -1.5
  // and the ends swap.
  const Case cases[] = {
      {"default", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -0.5f, -0.5f}, {1, 0.5f, 0.5f}},
      {"quarter turn about z", {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
      {"doubled along x", {2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -0.5f, -0.5f}, {2, 0.5f, 0.5f}},
      {"mirrored in z", {1, 0, 0}, {0, 1, 0}, {0, 0, -3}, {0, -0.5f, -1.5f}, {1, 0.5f, 1.5f}},
      {"sheared", {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {-0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}},
  };
  for (const Case & c : cases) {
    setAxes(c.x, c.y, c.z);
    SoGetBoundingBoxAction bbox(SbViewportRegion(SIZE, SIZE));
    bbox.apply(root);
    const SbBox3f box = bbox.getBoundingBox();
    EXPECT_TRUE(nearVec3(box.getMin(), c.min, 1e-5f)) << c.what;
    EXPECT_TRUE(nearVec3(box.getMax(), c.max, 1e-5f)) << c.what;
  }
}

TEST_F(CoordinateSystem, GetMatrixGivesTheAxesTimesTheMatrixAboveAndTheInverse)
{
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  SoTranslation * above = new SoTranslation;
  above->translation.setValue(1.0f, 2.0f, 3.0f);
  scene->addChild(above);
  scene->addChild(root);
  // The axes are neither perpendicular nor of unit length, but their determinant is 2, so the
  // inverse checked below exists.
  setAxes(SbVec3f(0, 2, 0), SbVec3f(-1, 0, 0), SbVec3f(0, 1, 1));
  SoCube * cube = new SoCube;
  root->addChild(cube);

  SoPath * path = new SoPath(scene);
  path->ref();
  // The translation is not on the path itself. It still counts, because a path traversal also
  // visits earlier siblings that affect the state.
  path->append(root);
  path->append(cube);
  SoGetMatrixAction action(SbViewportRegion(SIZE, SIZE));
  action.apply(path);

  const float rows[4][4] = {{0, 2, 0, 0}, {-1, 0, 0, 0}, {0, 1, 1, 0}, {0, 0, 0, 1}};
  SbMatrix translation;
  translation.setTranslate(SbVec3f(1, 2, 3));
  // Inventor multiplies row vectors from the left, so the left factor acts first: axes, then
  // translation.
  const SbMatrix expected = SbMatrix(rows) * translation;
  EXPECT_TRUE(nearMatrix(action.getMatrix(), expected, 1e-6f));
  EXPECT_TRUE(nearMatrix(action.getMatrix() * action.getInverse(), SbMatrix::identity(), 1e-5f));
  SbVec3f mapped;
  // (1, 0, 0) picks the first row, (0, 2, 0), and the translation makes it (1, 4, 3). In the
  // opposite order the result would be (-2, 7, 3).
  action.getMatrix().multVecMatrix(SbVec3f(1, 0, 0), mapped);
  EXPECT_TRUE(nearVec3(mapped, SbVec3f(1, 4, 3), 1e-6f));
  path->unref();
  scene->unref();
}

// A cube of width 0.4 at local x = 2 lands at y = 2 under a quarter turn:
// it is drawn and picked there, not where the axes would leave it.
TEST_F(CoordinateSystem, RenderAndPickUseTheMappedPoints)
{
  SoSeparator * scene = new SoSeparator;
  scene->ref();
  SoOrthographicCamera * camera = new SoOrthographicCamera;
  camera->position.setValue(0, 0, 10);
  camera->height = 8.0f;
  scene->addChild(camera);
  SoLightModel * model = new SoLightModel;
  // Unlit base colour keeps the pixel checks independent of lights, of which the scene has none.
  model->model = SoLightModel::BASE_COLOR;
  scene->addChild(model);
  scene->addChild(root);
  setAxes(SbVec3f(0, 1, 0), SbVec3f(-1, 0, 0), SbVec3f(0, 0, 1));
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(2.0f, 0.0f, 0.0f);
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 0.4f;
  root->addChild(move);
  root->addChild(cube);

  render(scene);
  // Eight units over 64 pixels: y = 2 is 16 pixels above the centre.
  EXPECT_NE(gl.pixel(SIZE / 2, SIZE / 2 + 16), GLTestPixel({0, 0, 0, 255}));
  // This is where x = 2 would appear with the default axes, so the cube must be absent here.
  EXPECT_EQ(gl.pixel(SIZE / 2 + 16, SIZE / 2), GLTestPixel({0, 0, 0, 255}));

  SoRayPickAction pick(SbViewportRegion(SIZE, SIZE));
  pick.setPoint(SbVec2s(SIZE / 2, SIZE / 2 + 16));
  pick.apply(scene);
  SoPickedPoint * hit = pick.getPickedPoint();
  // Half a pixel is 8 / 64 / 2 = 0.0625 units, just inside the tolerance of 0.07. The expected z
  // of 0.2 is the front face of a cube 0.4 deep.
  ASSERT_NE(hit, nullptr);
  // The pick goes through the pixel's centre, half a pixel off.
  EXPECT_TRUE(nearVec3(hit->getPoint(), SbVec3f(0, 2, 0.2f), 0.07f));
  pick.setPoint(SbVec2s(SIZE / 2 + 16, SIZE / 2));
  pick.apply(scene);
  EXPECT_EQ(pick.getPickedPoint(), nullptr);
  scene->unref();
}

} // namespace
