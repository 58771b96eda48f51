#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPickedPoint.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/details/SoFaceDetail.h>
#include <Inventor/details/SoLineDetail.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoNormalBinding.h>
#include <Inventor/nodes/SoVertexProperty.h>

#include <functional>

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

// Two unit squares side by side in z = 0, faces 0 (x 0..1) and 1 (x 2..3),
// picked straight down -z: a face set keeps its layout from one pick to
// the next, and every change below must reach the next pick.
class KeptLayoutPick : public ::testing::Test {
protected:
  void SetUp() override
  {
    root = new SoSeparator;
    root->ref();
    coords = new SoCoordinate3;
    coords->point.setValues(0, 8, square);
    root->addChild(coords);
    faces = new SoIndexedFaceSet;
    const int32_t indices[] = {0, 1, 2, 3, -1, 4, 5, 6, 7, -1};
    faces->coordIndex.setValues(0, 10, indices);
    root->addChild(faces);
  }
  void TearDown() override { root->unref(); }

  // The point picked above (x, y), or NULL.
  const SoPickedPoint * pickAt(float x, float y)
  {
    action.setRay(SbVec3f(x, y, 10), SbVec3f(0, 0, -1));
    action.apply(root);
    return action.getPickedPoint();
  }
  int faceAt(float x, float y)
  {
    const SoFaceDetail * face = detailOf<SoFaceDetail>(pickAt(x, y));
    return face ? face->getFaceIndex() : -1;
  }

  static const SbVec3f square[8];
  SoSeparator * root = nullptr;
  SoCoordinate3 * coords = nullptr;
  SoIndexedFaceSet * faces = nullptr;
  SoRayPickAction action{SbViewportRegion(100, 100)};
};

const SbVec3f KeptLayoutPick::square[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                           {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}};

TEST_F(KeptLayoutPick, AChangedCoordinateIndexOrNodeReachesTheNextPick)
{
  const struct {
    const char * label;
    std::function<void()> change;
    float x, y;
    int faceBefore, faceAfter;
    float zAfter;
  } cases[] = {
      {"a coordinate lifted", [this] { coords->point.set1Value(6, SbVec3f(3, 1, 2)); }, 2.9f,
       0.5f, 1, 1, 1.0f},
      {"a coordinate moved away",
       [this] { coords->point.set1Value(2, SbVec3f(1, -5, 0)); }, 0.9f, 0.9f, 0, -1, 0.0f},
      {"one index changed", [this] { faces->coordIndex.set1Value(2, 6); }, 1.5f, 0.6f, -1, 0,
       0.0f},
      {"the faces' indices swapped", [this] {
         const int32_t swapped[] = {4, 5, 6, 7, -1, 0, 1, 2, 3, -1};
         faces->coordIndex.setValues(0, 10, swapped);
       }, 0.5f, 0.5f, 0, 1, 0.0f},
      {"a face moved onto the other", [this] {
         const int32_t onto[] = {4, 5, 6, 7};
         faces->coordIndex.setValues(0, 4, onto);
       }, 0.5f, 0.5f, 0, -1, 0.0f},
      {"another coordinate node", [this] {
         SoCoordinate3 * raised = new SoCoordinate3;
         for (int i = 0; i < 8; ++i) raised->point.set1Value(i, square[i] + SbVec3f(0, 0, 3));
         root->replaceChild(0, raised);
       }, 2.5f, 0.5f, 1, 1, 3.0f},
      {"coordinates given by a vertex property", [this] {
         SoVertexProperty * property = new SoVertexProperty;
         for (int i = 0; i < 8; ++i) property->vertex.set1Value(i, square[i] + SbVec3f(0, 0, -1));
         faces->vertexProperty = property;
       }, 0.5f, 0.5f, 0, 0, -1.0f},
  };
  for (const auto & c : cases) {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    ASSERT_EQ(faceAt(c.x, c.y), c.faceBefore);
    ASSERT_EQ(faceAt(c.x, c.y), c.faceBefore);  // the kept layout answers the same
    c.change();
    EXPECT_EQ(faceAt(c.x, c.y), c.faceAfter);
    if (c.faceAfter >= 0) {
      EXPECT_NEAR(action.getPickedPoint()->getPoint()[2], c.zAfter, 1e-4f);
    }
  }

  // A later vertex-property change, after a pick through it, is seen too.
  SoVertexProperty * property = static_cast<SoVertexProperty *>(faces->vertexProperty.getValue());
  property->vertex.set1Value(0, SbVec3f(0, 0, 4));
  ASSERT_NE(pickAt(0.02f, 0.01f), nullptr);
  EXPECT_GT(action.getPickedPoint()->getPoint()[2], 3.5f);
}

TEST_F(KeptLayoutPick, NewNormalsAndOneShapeUnderTwoCoordinateNodesAnswerTheirOwn)
{
  ASSERT_NE(pickAt(0.5f, 0.5f), nullptr);
  EXPECT_TRUE(nearVec(action.getPickedPoint()->getNormal(), SbVec3f(0, 0, 1)));
  SoNormal * normal = new SoNormal;
  normal->vector.setValue(SbVec3f(0, 1, 0));
  SoNormalBinding * binding = new SoNormalBinding;
  binding->value = SoNormalBinding::OVERALL;
  root->insertChild(normal, 1);
  root->insertChild(binding, 2);
  ASSERT_NE(pickAt(0.5f, 0.5f), nullptr);
  EXPECT_TRUE(nearVec(action.getPickedPoint()->getNormal(), SbVec3f(0, 1, 0)));
  normal->vector.setValue(SbVec3f(1, 0, 0));
  ASSERT_NE(pickAt(0.5f, 0.5f), nullptr);
  EXPECT_TRUE(nearVec(action.getPickedPoint()->getNormal(), SbVec3f(1, 0, 0)));

  // The same face set again, under coordinates two units lower: each
  // instance meets the ray at its own depth, pick after pick.
  SoSeparator * lower = new SoSeparator;
  SoCoordinate3 * lowered = new SoCoordinate3;
  for (int i = 0; i < 8; ++i) lowered->point.set1Value(i, square[i] + SbVec3f(0, 0, -2));
  lower->addChild(lowered);
  lower->addChild(faces);
  root->addChild(lower);
  action.setPickAll(TRUE);
  for (int round = 0; round < 2; ++round) {
    pickAt(2.5f, 0.5f);
    const SoPickedPointList & points = action.getPickedPointList();
    ASSERT_EQ(points.getLength(), 2);
    EXPECT_NEAR(points[0]->getPoint()[2], 0.0f, 1e-4f);
    EXPECT_NEAR(points[1]->getPoint()[2], -2.0f, 1e-4f);
  }
  // Outside the squares' box nothing is hit; on its very edge the face is.
  action.setPickAll(FALSE);
  EXPECT_EQ(pickAt(1.5f, 0.5f), nullptr);
  EXPECT_EQ(pickAt(3.5f, 0.5f), nullptr);
  EXPECT_EQ(faceAt(3.0f, 1.0f), 1);
}

TEST(KeptLayoutPicks, EveryFaceOfALongRowIsFoundAndAChangeFarAlongIsSeen)
{
  // 100 unit squares along x, each two triangle faces: the picks walk
  // several blocks of triangles, each skipped unless the ray meets its box.
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoCoordinate3 * coords = new SoCoordinate3;
  SoIndexedFaceSet * faces = new SoIndexedFaceSet;
  for (int i = 0; i <= 100; ++i) {
    coords->point.set1Value(2 * i, SbVec3f(float(i), 0, 0));
    coords->point.set1Value(2 * i + 1, SbVec3f(float(i), 1, 0));
  }
  for (int i = 0; i < 100; ++i) {
    const int32_t a = 2 * i;
    const int32_t indices[] = {a, a + 2, a + 3, -1, a, a + 3, a + 1, -1};
    faces->coordIndex.setValues(8 * i, 8, indices);
  }
  root->addChild(coords);
  root->addChild(faces);
  SoRayPickAction action(SbViewportRegion(100, 100));
  auto faceAt = [&](float x, float y) {
    action.setRay(SbVec3f(x, y, 10), SbVec3f(0, 0, -1));
    action.apply(root);
    const SoFaceDetail * face = detailOf<SoFaceDetail>(action.getPickedPoint());
    return face ? face->getFaceIndex() : -1;
  };
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(faceAt(i + 0.7f, 0.2f), 2 * i) << i;
    EXPECT_EQ(faceAt(i + 0.2f, 0.7f), 2 * i + 1) << i;
  }
  coords->point.set1Value(2 * 90 + 3, SbVec3f(91, 1, 5));
  EXPECT_EQ(faceAt(90.9f, 0.5f), 180);
  EXPECT_GT(action.getPickedPoint()->getPoint()[2], 2.0f);
  coords->point.set1Value(2 * 90 + 3, SbVec3f(91, 30, 0));
  EXPECT_EQ(faceAt(90.9f, 20.0f), 180);  // far outside the box the layout had
  root->unref();
}

} // namespace
