/*
 * Checks how UTMCoordinate turns UTM points into coordinates relative to the camera. Most of the
 * tests place a Probe after the node and let coordinatesAfter run a callback action, which returns
 * what a shape there would read from the coordinate element. The last test measures the bounding
 * box of a point set instead, because that also includes the model matrix left by a UTMPosition.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/nodes/UTMCamera.h>
#include <lorvex/nodes/UTMCoordinate.h>
#include <lorvex/nodes/UTMPosition.h>

#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoCoordinateElement.h>
#include <Inventor/nodes/SoPointSet.h>

#include "support/GLSceneTest.h"
#include "UTMTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The coordinates a shape after the node would read, in a callback action.
std::vector<SbVec3f>
coordinatesAfter(SoSeparator * root, Probe & probe)
{
  // The check captures this local vector by reference, so it is valid only during this call. A
  // later traversal with the same probe has to go through this function again, which installs a
  // fresh check.
  std::vector<SbVec3f> seen;
  probe.check = [&seen](SoAction * action) {
    // Clearing first keeps a second visit in the same traversal from appending the points twice.
    seen.clear();
    const SoCoordinateElement * coordinates = SoCoordinateElement::getInstance(action->getState());
    for (int i = 0; i < coordinates->getNum(); ++i) seen.push_back(coordinates->get3(i));
  };
  SoCallbackAction(SbViewportRegion(64, 64)).apply(root);
  return seen;
}

UTMCoordinate *
utmPoints(std::initializer_list<SbVec3f> points)
{
  UTMCoordinate * coordinates = new UTMCoordinate;
  // A new node starts with one point, which has to go first, or it would stay in front and an
  // empty list would give one point. Each set1Value at index getNum then appends one.
  coordinates->point.setNum(0);
  for (const SbVec3f & p : points) coordinates->point.set1Value(coordinates->point.getNum(), p);
  return coordinates;
}

class UTMCoordinateTest : public ::testing::Test {
protected:
  void SetUp() override { Lorvex::init(); }
};

// The shift is the point minus the camera's position: (1001, 2002, 10) - (1000, 2000, 10) = (1, 2,
// 0). These whole numbers are exact in float, so equality is tested without a tolerance.
TEST_F(UTMCoordinateTest, PointsAreHandedOnRelativeToTheCamera)
{
  Probe probe;
  UTMCoordinate * coordinates = utmPoints({SbVec3f(1001.0f, 2002.0f, 10.0f), SbVec3f(999.0f, 2000.0f, 4.0f)});
  SoSeparator * root = groupOf({utmCameraAt(1000.0, 2000.0, 10.0), coordinates, probe.node});
  const std::vector<SbVec3f> seen = coordinatesAfter(root, probe);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], SbVec3f(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(seen[1], SbVec3f(-1.0f, 0.0f, -6.0f));
  root->unref();
}

TEST_F(UTMCoordinateTest, DefaultAndEmptyPointLists)
{
  Probe probe;
  UTMCoordinate * coordinates = new UTMCoordinate;
  SoSeparator * root = groupOf({utmCameraAt(1000.0, 2000.0, 10.0), coordinates, probe.node});
  std::vector<SbVec3f> seen = coordinatesAfter(root, probe);
  ASSERT_EQ(seen.size(), 1u);
  // The default point is (0, 0, 0), so the shift gives minus the camera's position.
  EXPECT_EQ(seen[0], SbVec3f(-1000.0f, -2000.0f, -10.0f));
  // Emptying the list after a traversal must clear the element too, with no shifted point left
  // over from before.
  coordinates->point.setNum(0);
  seen = coordinatesAfter(root, probe);
  EXPECT_TRUE(seen.empty());
  root->unref();
}

// The cache of shifted points follows the points and the camera.
TEST_F(UTMCoordinateTest, MovingTheCameraOrChangingThePointsShowsAtTheNextTraversal)
{
  Probe probe;
  UTMCamera * camera = utmCameraAt(1000.0, 2000.0, 10.0);
  UTMCoordinate * coordinates = utmPoints({SbVec3f(1001.0f, 2002.0f, 10.0f)});
  SoSeparator * root = groupOf({camera, coordinates, probe.node});
  EXPECT_EQ(coordinatesAfter(root, probe), std::vector<SbVec3f>{SbVec3f(1.0f, 2.0f, 0.0f)});
  // Nothing has changed since the first traversal, so this repeat must give the same answer from
  // whatever the node has kept.
  EXPECT_EQ(coordinatesAfter(root, probe), std::vector<SbVec3f>{SbVec3f(1.0f, 2.0f, 0.0f)});
  // Only the camera's elevation changes, from 10 to 0, and z becomes 10 - 0 = 10.
  camera->utmposition.setValue(1000.0, 2000.0, 0.0);
  EXPECT_EQ(coordinatesAfter(root, probe), std::vector<SbVec3f>{SbVec3f(1.0f, 2.0f, 10.0f)});
  coordinates->point.setValue(SbVec3f(1010.0f, 2000.0f, 0.0f));
  EXPECT_EQ(coordinatesAfter(root, probe), std::vector<SbVec3f>{SbVec3f(10.0f, 0.0f, 0.0f)});
  root->unref();
}

// Points keep their own UTM positions after a UTMPosition too: the shift
// makes up for the translation that the position has applied.
TEST_F(UTMCoordinateTest, PointsLandAtTheirUTMPositionsAfterAPosition)
{
  // The position is 5 east of the camera and adds 5 to x. For the point at 500001 to stay at 1, it
  // must be handed on as -4 in the second round and as 1 in the first.
  for (bool afterPosition : {false, true}) {
    SoSeparator * root = groupOf({utmCameraAt(500000.0, 6000000.0, 10.0)});
    if (afterPosition) root->addChild(utmPositionAt(500005.0, 6000000.0, 0.0));
    root->addChild(utmPoints({SbVec3f(500001.0f, 6000002.0f, 10.0f), SbVec3f(500003.0f, 6000004.0f, 14.0f)}));
    // By default a point set draws every coordinate it finds, so the box spans both points.
    root->addChild(new SoPointSet);
    const SbBox3f box = boundingBoxOf(root);
    EXPECT_TRUE(nearVec3(box.getMin(), SbVec3f(1.0f, 2.0f, 0.0f), 1e-6f)) << "after a position: " << afterPosition;
    EXPECT_TRUE(nearVec3(box.getMax(), SbVec3f(3.0f, 4.0f, 4.0f), 1e-6f)) << "after a position: " << afterPosition;
    root->unref();
  }
}

} // namespace
