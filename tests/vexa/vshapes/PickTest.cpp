#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// An orthographic camera over x -0.5..3.5 and y -1.5..2.5 on a 100 x 100
// viewport: world (x, y) lies at pixel (25 (x + 0.5), 25 (y + 1.5)).
const std::string camera = "OrthographicCamera { position 1.5 0.5 5 height 4 }\n";

class ShapePick : public ::testing::Test {
protected:
  // The nearest point picked at the pixel, or NULL.
  const SoPickedPoint * pick(const std::string & shape, short x, short y, float radius = 1.0f)
  {
    scene.reset(new SceneHolder(camera + twoSquares() + shape));
    if (!scene->get()) return nullptr;
    action.reset(new SoRayPickAction(SbViewportRegion(100, 100)));
    action->setPoint(SbVec2s(x, y));
    action->setRadius(radius);
    action->apply(scene->get());
    return action->getPickedPoint();
  }

  std::unique_ptr<SceneHolder> scene;
  std::unique_ptr<SoRayPickAction> action;
};

template <class Detail>
const Detail *
detailOf(const SoPickedPoint * pp)
{
  const SoDetail * detail = pp ? pp->getDetail() : nullptr;
  return detail && detail->isOfType(Detail::getClassTypeId()) ? static_cast<const Detail *>(detail) : nullptr;
}

TEST_F(ShapePick, IndexedFaceSetAnswersTheFaceAndItsPoints)
{
  const std::string shape = "IndexedFaceSet { coordIndex [ 0, 1, 2, 3, -1, 4, 5, 6, 7, -1 ] }";
  const SoFaceDetail * second = detailOf<SoFaceDetail>(pick(shape, 62, 37));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getFaceIndex(), 1);
  ASSERT_EQ(second->getNumPoints(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(second->getPoint(i)->getCoordinateIndex(), 4 + i);
  EXPECT_TRUE(nearVec(action->getPickedPoint()->getPoint(), SbVec3f(2, 0, 0), 0.05f));
  EXPECT_TRUE(nearVec(action->getPickedPoint()->getNormal(), SbVec3f(0, 0, 1)));

  const SoFaceDetail * first = detailOf<SoFaceDetail>(pick(shape, 30, 45));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getFaceIndex(), 0);
  EXPECT_EQ(pick(shape, 50, 45), nullptr);  // between the squares
}

TEST_F(ShapePick, StripsAnswerTheirTriangleAndStrip)
{
  // Strip 1 runs 4 5 6 7: triangles (4 5 6) and (6 5 7), faces 2 and 3.
  const SoFaceDetail * lower = detailOf<SoFaceDetail>(pick("TriangleStripSet { numVertices [ 4, 4 ] }", 80, 40));
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->getPartIndex(), 1);
  EXPECT_EQ(lower->getFaceIndex(), 2);
  ASSERT_EQ(lower->getNumPoints(), 3);
  EXPECT_EQ(lower->getPoint(2)->getCoordinateIndex(), 6);
}

TEST_F(ShapePick, QuadMeshAnswersTheQuadAndRow)
{
  // Three rows of three vertices, at y = 0, 1 and 2, make two rows of two
  // quads; (1.5, 1.5) lies in the second quad of the second row.
  const SoFaceDetail * quad = detailOf<SoFaceDetail>(
      pick("QuadMesh { vertexProperty VertexProperty { vertex [ 0 0 0, 1 0 0, 2 0 0, 0 1 0, 1 1 0, 2 1 0,"
           " 0 2 0, 1 2 0, 2 2 0 ] } verticesPerColumn 3 verticesPerRow 3 }",
           50, 75));
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->getPartIndex(), 1);
  EXPECT_EQ(quad->getFaceIndex(), 3);
  ASSERT_EQ(quad->getNumPoints(), 4);
  EXPECT_EQ(quad->getPoint(0)->getCoordinateIndex(), 4);
}

TEST_F(ShapePick, PointSetPicksAPointWithinTheRadius)
{
  // Coordinate 4, (2, 0, 0), lies at pixel (62.5, 37.5).
  const SoPointDetail * near = detailOf<SoPointDetail>(pick("PointSet { }", 65, 40, 5.0f));
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(near->getCoordinateIndex(), 4);
  EXPECT_TRUE(nearVec(action->getPickedPoint()->getPoint(), SbVec3f(2, 0, 0)));
  EXPECT_EQ(pick("PointSet { }", 70, 45, 5.0f), nullptr);
  // The same point picked as a marker.
  const SoPointDetail * marker = detailOf<SoPointDetail>(pick("MarkerSet { }", 65, 40, 5.0f));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->getCoordinateIndex(), 4);
}

TEST_F(ShapePick, LineSetAnswersTheSegmentAndPolyline)
{
  // Polyline 1 is 4-5-6-7; its second segment, 5-6, runs along x = 3 and
  // is the fifth of the set.
  const SoLineDetail * line = detailOf<SoLineDetail>(pick("LineSet { numVertices [ 4, 4 ] }", 88, 50, 3.0f));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getPartIndex(), 1);
  EXPECT_EQ(line->getLineIndex(), 4);
  EXPECT_EQ(line->getPoint0()->getCoordinateIndex(), 5);
  EXPECT_EQ(line->getPoint1()->getCoordinateIndex(), 6);

  const SoLineDetail * indexed =
      detailOf<SoLineDetail>(pick("IndexedLineSet { coordIndex [ 0, 1, -1, 5, 6, -1 ] }", 88, 50, 3.0f));
  ASSERT_NE(indexed, nullptr);
  EXPECT_EQ(indexed->getPartIndex(), 1);
  EXPECT_EQ(indexed->getLineIndex(), 1);
}

} // namespace
