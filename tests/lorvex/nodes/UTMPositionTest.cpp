/*
 * Checks where UTMPosition places the nodes after it, measured from the reference that a UTMCamera
 * before it has set. Most tests put a unit cube after the position and read the centre of the
 * bounding box. Others use a Probe to read the current translation from UTMElement, or a path to
 * get the matrix. The camera must stand before the position, since the offset is taken from the
 * reference in force during the traversal.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/elements/UTMElement.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoRotation.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"
#include "UTMTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The camera's easting, northing and elevation in most of the tests. Expected centres are offsets
// from this point.
const double C[3] = {500000.0, 6000000.0, 0.0};

SoCube *
unitCube()
{
  SoCube * cube = new SoCube;
  cube->width = cube->height = cube->depth = 1.0f;
  return cube;
}

SbMatrix
rotationAboutZ(float angle)
{
  SbMatrix m;
  m.setRotate(SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), angle));
  return m;
}

class UTMPositionTest : public ::testing::Test {
protected:
  void SetUp() override { Lorvex::init(); }
};

// Where the centre of a unit cube lands, relative to the camera at C, for
// the nodes between the camera and the cube.
TEST_F(UTMPositionTest, PlacesItsSubgraphAtItsOwnOffsetFromTheReference)
{
  // Each case makes its nodes through a function, so they are created inside the loop and are at
  // once owned by the group they are added to.
  struct Case {
    const char * name;
    std::function<std::vector<SoNode *>()> nodes;
    SbVec3f centre;
  };
  // The second case shows the need for doubles: as a float, 6000000.1 is 6000000.0 and the offset
  // 0.1 would be lost.
  const Case cases[] = {
      {"offset", [] { return std::vector<SoNode *>{utmPositionAt(C[0] + 100.0, C[1] - 50.0, 0.0)}; },
       SbVec3f(100.0f, -50.0f, 0.0f)},
      {"tenth beyond six million",
       [] { return std::vector<SoNode *>{utmPositionAt(C[0], 6000000.1, 0.0)}; }, SbVec3f(0.0f, 0.1f, 0.0f)},
      {"elevation", [] { return std::vector<SoNode *>{utmPositionAt(C[0], C[1], 7.5)}; },
       SbVec3f(0.0f, 0.0f, 7.5f)},
      {"transformations above are replaced",
       [] {
         // If these stayed in force, the centre would move, and the turn by one radian would widen
         // the box in x and y to cos 1 + sin 1, about 1.38. The size check below catches that.
         SoTranslation * translation = new SoTranslation;
         translation->translation.setValue(3.0f, 4.0f, 5.0f);
         SoRotation * rotation = new SoRotation;
         rotation->rotation = SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), 1.0f);
         return std::vector<SoNode *>{translation, rotation, utmPositionAt(C[0] + 100.0, C[1] - 50.0, 0.0)};
       },
       SbVec3f(100.0f, -50.0f, 0.0f)},
      {"positions do not nest",
       [] {
         // The second position replaces the first, so the cube lands at (0, 20, 0) and not at
         // (100, 20, 0).
         return std::vector<SoNode *>{utmPositionAt(C[0] + 100.0, C[1], 0.0), utmPositionAt(C[0], C[1] + 20.0, 0.0)};
       },
       SbVec3f(0.0f, 20.0f, 0.0f)},
  };
  for (const Case & c : cases) {
    SoSeparator * root = groupOf({utmCameraAt(C[0], C[1], C[2])});
    SoSeparator * inside = new SoSeparator;
    for (SoNode * node : c.nodes()) inside->addChild(node);
    inside->addChild(unitCube());
    root->addChild(inside);
    const SbBox3f box = boundingBoxOf(root);
    EXPECT_TRUE(nearVec3(box.getCenter(), c.centre, 1e-6f)) << c.name;
    EXPECT_TRUE(nearVec3(box.getSize(), SbVec3f(1.0f, 1.0f, 1.0f), 1e-6f)) << c.name;
    root->unref();
  }
}

// With no camera before it, the reference is (0, 0, 0) and the position is used as it stands.
TEST_F(UTMPositionTest, WithoutACameraTheReferenceIsTheOrigin)
{
  SoSeparator * root = groupOf({utmPositionAt(1.5, -2.5, 3.0), unitCube()});
  EXPECT_TRUE(nearVec3(boundingBoxOf(root).getCenter(), SbVec3f(1.5f, -2.5f, 3.0f), 1e-6f));
  root->unref();
}

// A global transform acts on the subgraph and on the elevation, never on
// the horizontal offset or the reference elevation.
TEST_F(UTMPositionTest, TheGlobalTransformActsBetweenOffsetAndElevation)
{
  SoScale * scale = new SoScale;
  scale->scaleFactor.setValue(1.0f, 1.0f, 2.0f);
  UTMCamera * camera = utmCameraAt(C[0], C[1], 4.0);
  // The scale stands above the camera and becomes the global transform through this flag. Without
  // it the camera would cancel the scale.
  camera->moveTransform = TRUE;
  SoSeparator * root = groupOf({scale, camera, utmPositionAt(C[0] + 30.0, C[1] - 40.0, 10.0), unitCube()});
  const SbBox3f box = boundingBoxOf(root);
  // The elevation 10 is doubled before the reference elevation 4 is taken off, which gives 16. The
  // offsets 30 and -40 come through unscaled.
  EXPECT_TRUE(nearVec3(box.getCenter(), SbVec3f(30.0f, -40.0f, 20.0f - 4.0f), 1e-5f));
  EXPECT_TRUE(nearVec3(box.getSize(), SbVec3f(1.0f, 1.0f, 2.0f), 1e-5f));
  root->unref();
}

// In a get-matrix action the rotation above stays and its translation goes,
// and the current translation includes the elevation.
TEST_F(UTMPositionTest, GetMatrixKeepsTheRotationAboveAndDropsItsTranslation)
{
  SoTranslation * translation = new SoTranslation;
  translation->translation.setValue(3.0f, 4.0f, 5.0f);
  SoRotation * rotation = new SoRotation;
  rotation->rotation = SbRotation(SbVec3f(0.0f, 0.0f, 1.0f), float(M_PI / 2.0));
  UTMPosition * position = utmPositionAt(C[0] + 100.0, C[1] - 50.0, 6.0);
  SbVec3f translationSeen;
  Probe probe([&translationSeen](SoAction * action) {
    translationSeen = UTMElement::getCurrentTranslation(action->getState());
  });
  SoSeparator * root = groupOf({utmCameraAt(C[0], C[1], 2.0), translation, rotation, position, probe.node});
  SoPath * path = new SoPath(root);
  path->ref();
  // The path ends at the probe, so the position has already acted when the matrix is read and the
  // check runs.
  path->append(probe.node);
  SoGetMatrixAction action(SbViewportRegion(64, 64));
  action.apply(path);

  SbMatrix expected = rotationAboutZ(float(M_PI / 2.0));
  SbMatrix offset;
  // The height is the elevation less the reference, 6 - 2 = 4. The translation (3, 4, 5) above has
  // no part in it.
  offset.setTranslate(SbVec3f(100.0f, -50.0f, 4.0f));
  // Inventor multiplies row vectors from the left, so multRight applies the offset after the
  // rotation. The offset (100, -50) is therefore not turned by the quarter turn.
  expected.multRight(offset);
  EXPECT_TRUE(nearMatrix(action.getMatrix(), expected, 1e-5f));
  // The action keeps its inverse separately, so a node that changed one matrix and not the other
  // would fail here.
  EXPECT_TRUE(nearMatrix(action.getInverse(), expected.inverse(), 1e-5f));
  EXPECT_TRUE(nearVec3(translationSeen, SbVec3f(100.0f, -50.0f, 4.0f), 0.0f));
  path->unref();
  root->unref();
}

// After a placement the current translation holds the horizontal offsets
// and minus the reference elevation.
TEST_F(UTMPositionTest, PlacementLeavesTheHorizontalOffsetAsCurrentTranslation)
{
  SbVec3f seen;
  Probe probe([&seen](SoAction * action) { seen = UTMElement::getCurrentTranslation(action->getState()); });
  SoSeparator * root = groupOf({utmCameraAt(C[0], C[1], 12.0), utmPositionAt(C[0] + 5.0, C[1] + 6.0, 3.0), probe.node});
  SoCallbackAction(SbViewportRegion(64, 64)).apply(root);
  // The elevation 3 is not in the current translation: z is -12 and not 3 - 12 = -9. This differs
  // from the get-matrix action, where the elevation is included.
  EXPECT_EQ(seen, SbVec3f(5.0f, 6.0f, -12.0f));
  root->unref();
}

// The well-log and dynamic-object kits write the position without
// notification and rely on the next traversal to use it.
TEST_F(UTMPositionTest, APositionWrittenWithoutNotificationTakesEffectAtTheNextTraversal)
{
  UTMPosition * position = utmPositionAt(C[0] + 1.0, C[1], 0.0);
  SoSeparator * root = groupOf({utmCameraAt(C[0], C[1], C[2]), position, unitCube()});
  // This first query gives the node and any caches the chance to keep the old offset, which the
  // second query would then reveal.
  EXPECT_TRUE(nearVec3(boundingBoxOf(root).getCenter(), SbVec3f(1.0f, 0.0f, 0.0f), 1e-6f));
  // enableNotify returns the previous setting, which is put back after the write. With
  // notification off, nothing above hears of the change, so the position has to be read from the
  // field during the traversal.
  const SbBool was = position->enableNotify(FALSE);
  position->utmposition.setValue(C[0] - 250.0, C[1] + 0.5, 0.0);
  position->enableNotify(was);
  EXPECT_TRUE(nearVec3(boundingBoxOf(root).getCenter(), SbVec3f(-250.0f, 0.5f, 0.0f), 1e-6f));
  root->unref();
}

} // namespace
