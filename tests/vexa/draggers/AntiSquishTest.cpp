/*
 * Checks how the anti-squish node turns an uneven scale above it into a uniform one. The fixture's
 * scene runs translation, scale, anti-squish and then a probe that stores the model matrix it
 * meets in seen. Tests change the scale or the node's fields, call after() to traverse the scene,
 * and compare the stored matrix with one built by hand.
 */
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/nodes/SoAntiSquish.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The model matrix after the anti-squish node in translate(1, 2, 3),
// scale, anti-squish.
class AntiSquish : public ::testing::Test {
protected:
  void SetUp() override
  {
    root = new SoSeparator;
    root->ref();
    SoTranslation * move = new SoTranslation;
    move->translation = SbVec3f(1.0f, 2.0f, 3.0f);
    scale = new SoScale;
    scale->scaleFactor = SbVec3f(4.0f, 1.0f, 1.0f);
    squish = new SoAntiSquish;
    SoCallback * probe = new SoCallback;
    probe->setCallback(
        [](void * data, SoAction * action) {
          // A callback node runs for other actions too; only this one is meant to write the
          // result.
          if (action->isOfType(SoCallbackAction::getClassTypeId()))
            *static_cast<SbMatrix *>(data) = SoModelMatrixElement::get(action->getState());
        },
        &seen);
    root->addChild(move);
    root->addChild(scale);
    root->addChild(squish);
    root->addChild(probe);
  }
  void TearDown() override { root->unref(); }

  // Each call is a full traversal, so it also lets the anti-squish node compute or reuse its
  // correction.
  SbMatrix after()
  {
    SoCallbackAction action;
    action.apply(root);
    return seen;
  }
  // The expected matrix keeps the translation (1, 2, 3), since the correction may change the scale
  // but must not move the origin.
  static SbMatrix uniform(float k)
  {
    SbMatrix m;
    m.setTransform(SbVec3f(1.0f, 2.0f, 3.0f), SbRotation::identity(), SbVec3f(k, k, k));
    return m;
  }

  SoSeparator * root = nullptr;
  SoScale * scale = nullptr;
  SoAntiSquish * squish = nullptr;
  SbMatrix seen;
};

TEST_F(AntiSquish, EverySizingGivesAUniformScale)
{
  struct Case {
    SoAntiSquish::Sizing sizing;
    float k;
  };
  // All values follow from the scale (4, 1, 1). The average is (4 + 1 + 1) / 3 = 2. A cube
  // diagonal (1, 1, 1) grows from sqrt(3) to sqrt(16 + 1 + 1) = sqrt(18), a factor of sqrt(6).
  const Case cases[] = {
      {SoAntiSquish::X, 4.0f},
      {SoAntiSquish::Y, 1.0f},
      {SoAntiSquish::Z, 1.0f},
      {SoAntiSquish::AVERAGE_DIMENSION, 2.0f},
      {SoAntiSquish::BIGGEST_DIMENSION, 4.0f},
      {SoAntiSquish::SMALLEST_DIMENSION, 1.0f},
      {SoAntiSquish::LONGEST_DIAGONAL, std::sqrt(6.0f)},
  };
  EXPECT_EQ(squish->sizing.getValue(), SoAntiSquish::AVERAGE_DIMENSION);
  for (const Case & c : cases) {
    SCOPED_TRACE(c.sizing);
    squish->sizing = c.sizing;
    EXPECT_TRUE(nearMatrix(after(), uniform(c.k)));
  }
}

TEST_F(AntiSquish, GetMatrixAgreesWithTraversal)
{
  squish->sizing = SoAntiSquish::Y;
  SoGetMatrixAction action(SbViewportRegion(100, 100));
  SoPath * path = new SoPath(root);
  path->ref();
  // Child 2 is the anti-squish node, so the path ends there and its correction is part of the
  // result.
  path->append(2);
  action.apply(path);
  EXPECT_TRUE(nearMatrix(action.getMatrix(), uniform(1.0f)));
  SbMatrix product = action.getMatrix();
  // The action builds matrix and inverse separately; their product shows whether the node updated
  // both alike.
  product.multRight(action.getInverse());
  EXPECT_TRUE(nearMatrix(product, SbMatrix::identity()));
  path->unref();
}

TEST_F(AntiSquish, WithoutRecalcAlwaysTheMatrixWaitsForRecalc)
{
  squish->sizing = SoAntiSquish::Y;
  squish->recalcAlways = FALSE;
  // This traversal is needed: it computes the correction for the scale (4, 1, 1) that the node
  // then keeps.
  EXPECT_TRUE(nearMatrix(after(), uniform(1.0f)));
  scale->scaleFactor = SbVec3f(2.0f, 3.0f, 1.0f);
  // The kept correction (1/4 on x) now acts on the new scale.
  SbMatrix stale;
  // On x the kept 1/4 meets the new 2 and gives 0.5; y and z had a correction of 1, so 3 and 1
  // pass through.
  stale.setTransform(SbVec3f(1.0f, 2.0f, 3.0f), SbRotation::identity(), SbVec3f(0.5f, 3.0f, 1.0f));
  EXPECT_TRUE(nearMatrix(after(), stale));
  // After this the next traversal measures again, and sizing Y now yields 3 on every axis.
  squish->recalc();
  EXPECT_TRUE(nearMatrix(after(), uniform(3.0f)));
}

TEST_F(AntiSquish, AFlatScaleIsLeftAlone)
{
  // A zero on y makes the matrix singular, and no factor can bring that axis back to another size.
  scale->scaleFactor = SbVec3f(4.0f, 0.0f, 1.0f);
  SbMatrix flat;
  flat.setTransform(SbVec3f(1.0f, 2.0f, 3.0f), SbRotation::identity(), SbVec3f(4.0f, 0.0f, 1.0f));
  const SbMatrix m = after();
  EXPECT_TRUE(nearMatrix(m, flat));
  // Dividing by the zero scale could leave NaN in single elements, so each one is looked at.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(std::isnan(m[i][j]));
}

} // namespace
