#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTexture2Transform.h>
#include <Inventor/nodes/SoUnits.h>

#include "support/GLSceneTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

float
boxWidth(SoNode * root)
{
  SoGetBoundingBoxAction action(SbViewportRegion(64, 64));
  action.apply(root);
  float dx, dy, dz;
  action.getBoundingBox().getSize(dx, dy, dz);
  return dx;
}

SoUnits *
unitsOf(SoUnits::Units units)
{
  SoUnits * node = new SoUnits;
  node->units = units;
  return node;
}

} // namespace

// Each Units scales by its units against those in force, so a second one
// undoes the first rather than compounding it.
TEST(Units, ScaleByTheRatioToTheUnitsInForce)
{
  struct Case {
    std::vector<SoUnits::Units> units;
    float width;  // of a cube 2 units wide
  };
  const Case cases[] = {
      {{}, 2.0f},
      {{SoUnits::CENTIMETERS}, 0.02f},
      {{SoUnits::KILOMETERS}, 2000.0f},
      {{SoUnits::CENTIMETERS, SoUnits::MILLIMETERS}, 0.002f},
      {{SoUnits::FEET, SoUnits::METERS}, 2.0f},
      {{SoUnits::INCHES}, 0.0508f},
  };
  for (const Case & c : cases) {
    SoSeparator * root = new SoSeparator;
    root->ref();
    for (SoUnits::Units units : c.units) root->addChild(unitsOf(units));
    SoCube * cube = new SoCube;
    root->addChild(cube);
    EXPECT_NEAR(boxWidth(root), c.width, c.width * 1e-5f);

    SoPath * path = new SoPath(root);
    path->ref();
    path->append(cube);
    SoGetMatrixAction matrix(SbViewportRegion(64, 64));
    matrix.apply(path);
    SbVec3f corner;
    matrix.getMatrix().multVecMatrix(SbVec3f(1.0f, 0.0f, 0.0f), corner);
    EXPECT_NEAR(corner[0], c.width / 2.0f, c.width * 1e-5f);
    path->unref();
    root->unref();
  }
}

TEST(Units, EndWithTheirSeparator)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoSeparator * inner = new SoSeparator;
  inner->addChild(unitsOf(SoUnits::CENTIMETERS));
  root->addChild(inner);
  root->addChild(new SoCube);
  EXPECT_FLOAT_EQ(boxWidth(root), 2.0f);
  root->unref();
}

class Texture2TransformTest : public GLSceneTest {};

TEST_F(Texture2TransformTest, TheTextureMatrixReachesEveryAction)
{
  SoTexture2Transform * transform = new SoTexture2Transform;
  transform->translation.setValue(0.5f, 0.0f);
  transform->scaleFactor.setValue(2.0f, 2.0f);
  transform->center.setValue(0.5f, 0.5f);
  // About the centre: (0.5, 0.5) stays, then moves by the translation.
  const SbVec3f expected(1.0f, 0.5f, 0.0f);

  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(transform);
  SbMatrix glTexture;
  Probe probe([&glTexture](SoAction * action) {
    if (action->isOfType(SoGLRenderAction::getClassTypeId())) glTexture = glMatrix(GL_TEXTURE_MATRIX);
  });
  root->addChild(probe.node);
  SoCube * cube = new SoCube;
  root->addChild(cube);

  SbMatrix callbackTexture;
  SoCallbackAction callback;
  callback.addPreCallback(
      SoCube::getClassTypeId(),
      [](void * data, SoCallbackAction * a, const SoNode *) {
        *static_cast<SbMatrix *>(data) = a->getTextureMatrix();
        return SoCallbackAction::CONTINUE;
      },
      &callbackTexture);
  callback.apply(root);

  SoPath * path = new SoPath(root);
  path->ref();
  path->append(cube);
  SoGetMatrixAction matrix(SbViewportRegion(64, 64));
  matrix.apply(path);
  path->unref();

  render(root);
  ASSERT_EQ(probe.glVisits, 1);

  for (const SbMatrix * m : {&callbackTexture, &matrix.getTextureMatrix(), &glTexture}) {
    SbVec3f moved;
    m->multVecMatrix(SbVec3f(0.5f, 0.5f, 0.0f), moved);
    EXPECT_TRUE(moved.equals(expected, 1e-6f)) << moved[0] << " " << moved[1];
    m->multVecMatrix(SbVec3f(1.0f, 0.5f, 0.0f), moved);
    EXPECT_TRUE(moved.equals(SbVec3f(2.0f, 0.5f, 0.0f), 1e-6f)) << moved[0] << " " << moved[1];
  }
  // The matrix ends with its separator.
  glMatrixMode(GL_TEXTURE);
  EXPECT_TRUE(glMatrix(GL_TEXTURE_MATRIX).equals(SbMatrix::identity(), 0.0f));
  glMatrixMode(GL_MODELVIEW);
  root->unref();
}
