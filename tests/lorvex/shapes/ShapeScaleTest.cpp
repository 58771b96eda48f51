#include <lorvex/nodes/ShapeScale.h>

#include <Inventor/SbBox3f.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/nodes/SoBaseColor.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>

#include "ShapeScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A flat white square from -1 to 1 in x and y, so that its projected size
// does not depend on depth.
SoNode *
flatSquare()
{
  SoSeparator * shape = new SoSeparator;
  SoBaseColor * white = new SoBaseColor;
  white->rgb.setValue(1, 1, 1);
  SoCube * square = new SoCube;
  square->depth = 0.0f;
  shape->addChild(white);
  shape->addChild(square);
  return shape;
}

ShapeScale *
scaledSquare(float projectedSize)
{
  ShapeScale * kit = new ShapeScale;
  kit->projectedSize = projectedSize;
  EXPECT_TRUE(kit->setPart("shape", flatSquare()));
  return kit;
}

bool
isFinite(const SbMatrix & m)
{
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!std::isfinite(m[r][c])) return false;
  return true;
}

class ShapeScaleTest : public ShapeScene {
protected:
  // The kit, after the optional node, seen by a perspective camera of a
  // quarter turn's height angle at distance along +z.
  SoSeparator * seenFrom(float distance, SoNode * kit, SoNode * before = nullptr)
  {
    SoSeparator * root = new SoSeparator;
    root->ref();
    SoPerspectiveCamera * camera = new SoPerspectiveCamera;
    camera->position.setValue(0.0f, 0.0f, distance);
    camera->heightAngle = 0.78539816f;
    camera->nearDistance = 1.0f;
    camera->farDistance = 200.0f;
    root->addChild(camera);
    SoLightModel * model = new SoLightModel;
    model->model = SoLightModel::BASE_COLOR;
    root->addChild(model);
    if (before) root->addChild(before);
    root->addChild(kit);
    return root;
  }

  // The lit pixels of the middle row and of the middle column.
  std::pair<int, int> litAcrossAndUp()
  {
    int across = 0, up = 0;
    for (int i = 0; i < SIZE; ++i) {
      if (pixel(i, SIZE / 2) != BLACK) ++across;
      if (pixel(SIZE / 2, i) != BLACK) ++up;
    }
    return {across, up};
  }
};

// The world width of the view at distance d is 2 d tan(pi / 8): one unit
// scaled by k there covers k / (0.8284 d) of the 128 pixels.
TEST_F(ShapeScaleTest, KeepsTheProjectedSizeAsTheCameraMovesAwayWithinTheLimits)
{
  struct Case {
    const char * name;
    float distance, minScale, maxScale;
    SbBool active;
    float pixels;
  };
  const Case cases[] = {
      {"near", 5.0f, 0.0f, 3.4028235e38f, TRUE, 20.0f},
      {"middle", 20.0f, 0.0f, 3.4028235e38f, TRUE, 20.0f},
      {"far", 60.0f, 0.0f, 3.4028235e38f, TRUE, 20.0f},
      // k would be 3.88: held at 2.
      {"far, at maxScale", 60.0f, 0.0f, 2.0f, TRUE, 2.0f * 2.0f / (0.82842712f * 60.0f) * 128.0f},
      // k would be 0.32: raised to 1, the shape's own size.
      {"near, at minScale", 5.0f, 1.0f, 3.4028235e38f, TRUE, 2.0f / (0.82842712f * 5.0f) * 128.0f},
      {"inactive", 20.0f, 0.0f, 3.4028235e38f, FALSE, 2.0f / (0.82842712f * 20.0f) * 128.0f},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    ShapeScale * kit = scaledSquare(10.0f);
    kit->minScale = c.minScale;
    kit->maxScale = c.maxScale;
    kit->active = c.active;
    SoSeparator * root = seenFrom(c.distance, kit);
    render(root);
    const std::pair<int, int> lit = litAcrossAndUp();
    EXPECT_NEAR(lit.first, c.pixels, 1.5f);
    EXPECT_NEAR(lit.second, c.pixels, 1.5f);
    root->unref();
  }
}

TEST_F(ShapeScaleTest, DividesOutTheScaleAboveIt)
{
  for (const SbVec3f & factor : {SbVec3f(2, 2, 2), SbVec3f(3, 1, 1), SbVec3f(0.25f, 4, 1)}) {
    SCOPED_TRACE(std::to_string(factor[0]) + " " + std::to_string(factor[1]) + " " + std::to_string(factor[2]));
    SoScale * scale = new SoScale;
    scale->scaleFactor = factor;
    SoSeparator * root = seenFrom(20.0f, scaledSquare(10.0f), scale);
    render(root);
    const std::pair<int, int> lit = litAcrossAndUp();
    EXPECT_NEAR(lit.first, 20.0f, 1.5f);
    EXPECT_NEAR(lit.second, 20.0f, 1.5f);
    root->unref();
  }
}

// A zero scale above the kit hides what it holds; dividing it out would
// put non-finite numbers into the model matrix.
TEST_F(ShapeScaleTest, ZeroScaleAboveItLeavesTheMatrixFinite)
{
  std::vector<SbMatrix> seen;
  SoCallback * probe = new SoCallback;
  probe->setCallback(
      [](void * data, SoAction * action) {
        static_cast<std::vector<SbMatrix> *>(data)->push_back(SoModelMatrixElement::get(action->getState()));
      },
      &seen);
  SoSeparator * shape = new SoSeparator;
  shape->addChild(probe);
  shape->addChild(new SoCube);
  ShapeScale * kit = new ShapeScale;
  ASSERT_TRUE(kit->setPart("shape", shape));
  SoScale * zero = new SoScale;
  zero->scaleFactor.setValue(0, 0, 0);
  SoSeparator * root = seenFrom(20.0f, kit, zero);

  SoCallbackAction callback(viewport());
  callback.apply(root);
  const SbBox3f box = boxOf(root);
  ASSERT_EQ(seen.size(), 2u);
  for (const SbMatrix & m : seen) EXPECT_TRUE(isFinite(m));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isfinite(box.getMin()[i]));
    EXPECT_TRUE(std::isfinite(box.getMax()[i]));
  }
  render(root);
  EXPECT_EQ(litPixels(), 0);
  root->unref();
}

TEST_F(ShapeScaleTest, NewKitHasNoShapeUntilOneIsAskedForOrSet)
{
  ShapeScale * kit = new ShapeScale;
  kit->ref();
  EXPECT_TRUE(kit->active.getValue());
  EXPECT_EQ(kit->projectedSize.getValue(), 5.0f);
  EXPECT_EQ(kit->minScale.getValue(), 0.0f);
  EXPECT_EQ(kit->maxScale.getValue(), 3.4028235e38f);
  EXPECT_EQ(kit->getPart("shape", FALSE), nullptr);
  // The scaling callback is the kit's own, not a public part.
  EXPECT_EQ(kit->getPart("callback", FALSE), nullptr);
  SoNode * cube = kit->getPart("shape", TRUE);
  ASSERT_NE(cube, nullptr);
  EXPECT_TRUE(cube->isOfType(SoCube::getClassTypeId()));
  EXPECT_TRUE(kit->setPart("shape", new SoSeparator));
  EXPECT_TRUE(kit->getPart("shape", FALSE)->isOfType(SoSeparator::getClassTypeId()));
  kit->unref();
}

} // namespace
