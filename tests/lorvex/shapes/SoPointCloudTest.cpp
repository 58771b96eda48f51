/*
 * Checks which points of a cloud are drawn, counted, boxed and handed to callbacks, in what form
 * and with which material. The fixture builds one group with the coordinates ahead of the cloud,
 * since a shape sees only the state set before it. Tests fill the coordinates, set fields of the
 * cloud, and then either call drawn(), which puts the group under a new scene and returns its
 * feedback primitives, or apply an action straight to the group.
 */
#include <lorvex/nodes/SoPointCloud.h>

#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/details/SoPointDetail.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "ShapeScene.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

namespace {

const SbColor COLOURS[5] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}};

class PointCloud : public ShapeScene {
protected:
  void SetUp() override
  {
    ShapeScene::SetUp();
    coords = new SoCoordinate3;
    cloud = new SoPointCloud;
    group = new SoSeparator;
    // drawn() releases its scene after each pass; without this reference that would delete the
    // group with both its children, and the next use would reach freed nodes.
    group->ref();
    group->addChild(coords);
    group->addChild(cloud);
  }
  void TearDown() override
  {
    group->unref();
    ShapeScene::TearDown();
  }
  void setPoints(std::initializer_list<SbVec3f> points)
  {
    coords->point.setNum(0);
    for (const SbVec3f & p : points) coords->point.set1Value(coords->point.getNum(), p);
  }
  // Five materials, bound per vertex, before the cloud.
  void bindMaterialsPerPoint()
  {
    SoMaterial * material = new SoMaterial;
    material->diffuseColor.setValues(0, 5, COLOURS);
    SoMaterialBinding * binding = new SoMaterialBinding;
    binding->value = SoMaterialBinding::PER_VERTEX;
    // At the front, so that both are traversed before the cloud: material, binding, coordinates,
    // cloud.
    group->insertChild(material, 0);
    group->insertChild(binding, 1);
  }
  std::vector<FeedbackPrimitive> drawn()
  {
    SoSeparator * root = scene({group});
    std::vector<FeedbackPrimitive> result = feedback(root);
    root->unref();
    return result;
  }

  SoCoordinate3 * coords = nullptr;
  SoPointCloud * cloud = nullptr;
  SoSeparator * group = nullptr;
};

// The camera of the scene stands at z = 50: a point at z = 0 is 50 deep.
TEST_F(PointCloud, NearPointsAreSolidsAndFarOnesGLPoints)
{
  // The depths are 50, 60 and 61 against a detail distance of 60, so the limit itself still counts
  // as near.
  setPoints({{-5, 0, 0}, {0, 0, -10}, {5, 0, -11}});
  cloud->detailDistance = 60.0f;
  // The distance decides in all three modes: the same points must give the same primitives
  // whatever mode says.
  for (int mode : {SoPointCloud::DISTANCE_BASED, SoPointCloud::ALWAYS_POINTS, SoPointCloud::ALWAYS_SHAPE}) {
    cloud->mode = mode;
    const std::vector<FeedbackPrimitive> primitives = drawn();
    // Two cubes (the second exactly at the detail distance), seen face on
    // as their front and back quads, and one point.
    EXPECT_EQ(countOf(primitives, FeedbackPrimitive::POINT), 1) << mode;
    EXPECT_TRUE(hasVertexNear(primitives, SbVec3f(5, 0, -11))) << mode;
    // Half an edge from the centre on each axis: the unit cube at x = -5 has a corner at -5 + 0.5
    // = -4.5.
    EXPECT_TRUE(hasVertexNear(primitives, SbVec3f(-4.5f, 0.5f, 0.5f))) << mode;
    EXPECT_TRUE(hasVertexNear(primitives, SbVec3f(0.5f, -0.5f, -9.5f))) << mode;
  }
}

TEST_F(PointCloud, DiamondsFaceTheViewerUnlit)
{
  setPoints({{0, 0, 0}});
  cloud->shape = SoPointCloud::BILLBOARD_DIAMOND;
  cloud->itemSize = 4.0f;
  const std::vector<FeedbackPrimitive> primitives = drawn();
  // The item size is the full diagonal: 4 puts each corner 2 from the centre.
  for (const SbVec3f & corner : {SbVec3f(0, -2, 0), SbVec3f(-2, 0, 0), SbVec3f(0, 2, 0), SbVec3f(2, 0, 0)})
    EXPECT_TRUE(hasVertexNear(primitives, corner)) << corner[0] << " " << corner[1];
  EXPECT_EQ(countOf(primitives, FeedbackPrimitive::POLYGON), 2);
}

TEST_F(PointCloud, SpheresAreTheLevelThreeMesh)
{
  setPoints({{0, 0, 0}, {5, 0, 0}});
  cloud->shape = SoPointCloud::SPHERE;
  cloud->itemSize = 2.0f;
  const std::vector<FeedbackPrimitive> primitives = drawn();
  EXPECT_EQ(countOf(primitives, FeedbackPrimitive::POLYGON), 2 * 128);
  // Here the size is the diameter: 2 gives radius 1, so the sphere at x = 5 reaches x = 6 and,
  // above its centre, y = 1.
  EXPECT_TRUE(hasVertexNear(primitives, SbVec3f(6, 0, 0)));
  EXPECT_TRUE(hasVertexNear(primitives, SbVec3f(5, 1, 0)));
}

// Materials follow the point's place in the run for cubes and GL points,
// and the coordinate index for spheres.
TEST_F(PointCloud, PerPointMaterialsFromTheStartIndex)
{
  bindMaterialsPerPoint();
  setPoints({{-8, 0, 0}, {-6, 0, 0}, {-4, 0, 0}, {0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  // The run is points 2, 3 and 4, at x = -4, 0 and 4. As GL points they take colours 0, 1 and 2,
  // as spheres colours 2, 3 and 4.
  cloud->startIndex = 2;
  cloud->numPoints = 3;
  cloud->detailDistance = 0.0f;
  std::vector<FeedbackPrimitive> primitives = drawn();
  ASSERT_EQ(countOf(primitives, FeedbackPrimitive::POINT), 3);
  for (int i = 0; i < 3; ++i) {
    const FeedbackVertex & v = primitives[i].vertices[0];
    EXPECT_TRUE(nearVec3(v.position, coords->point[2 + i], 1e-3f));
    EXPECT_TRUE(nearVec3(SbVec3f(v.color[0], v.color[1], v.color[2]), COLOURS[i], 1e-3f)) << i;
  }

  cloud->shape = SoPointCloud::SPHERE;
  cloud->itemSize = 3.0f;
  cloud->detailDistance = 100.0f;
  SoSeparator * root = scene({new SoDirectionalLight, group});
  render(root);
  root->unref();
  for (int i = 0; i < 3; ++i) {
    const GLTestPixel p = pixelAt(coords->point[2 + i][0], 0.0f);
    const SbColor & want = COLOURS[2 + i];
    // Shading changes the exact values, so each channel is only sorted into strong or weak: for i
    // = 1 yellow is wanted, with red and green above 100 and blue not.
    EXPECT_EQ(p.r > 100, want[0] > 0) << i << ": " << p;
    EXPECT_EQ(p.g > 100, want[1] > 0) << i << ": " << p;
    EXPECT_EQ(p.b > 100, want[2] > 0) << i << ": " << p;
  }
}

// Cubes switch lighting on for themselves only: a cube after the cloud,
// under BASE_COLOR, shows its plain colour.
TEST_F(PointCloud, LeavesLightingAndCullingAsTheyWere)
{
  setPoints({{-5, 0, 0}});
  SoMaterial * red = new SoMaterial;
  red->diffuseColor.setValue(1, 0, 0);
  SoTranslation * move = new SoTranslation;
  move->translation.setValue(5, 0, 0);
  SoLightModel * unlit = new SoLightModel;
  unlit->model = SoLightModel::BASE_COLOR;
  // The first cube comes before unlit takes effect, so it is drawn lit. The last cube shares the
  // unlit model with the cloud and sits at x = 5, away from the cloud's own cube at -5.
  SoSeparator * root =
      scene({new SoDirectionalLight, new SoLightModel, new SoCube, unlit, group, red, move, new SoCube});
  render(root);
  root->unref();
  EXPECT_EQ(pixelAt(5, 0), GLTestPixel({255, 0, 0, 255}));
  // A leak of back face culling would not show in the pixel, as the cube's front face would still
  // be drawn, so the GL state is asked.
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
}

TEST_F(PointCloud, BoxCountAndPrimitivesCoverThePointsInRange)
{
  setPoints({{0, 0, 0}});
  SoGetBoundingBoxAction bbox(viewport());
  bbox.apply(group);
  EXPECT_TRUE(nearVec3(bbox.getBoundingBox().getMin(), SbVec3f(-0.5f, -0.5f, -0.5f), 1e-6f));
  EXPECT_TRUE(nearVec3(bbox.getBoundingBox().getMax(), SbVec3f(0.5f, 0.5f, 0.5f), 1e-6f));

  bindMaterialsPerPoint();
  setPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0},
             {9, 0, 0}});
  // numPoints keeps its default, which runs to the last coordinate: 10 - 4 = 6 points.
  cloud->startIndex = 4;
  SoGetPrimitiveCountAction count;
  count.apply(group);
  EXPECT_EQ(count.getPointCount(), 6);
  EXPECT_EQ(count.getTriangleCount(), 0);

  struct Seen {
    int coordinate, material;
  };
  std::vector<Seen> seen;
  SoCallbackAction callback;
  callback.addPointCallback(
      SoPointCloud::getClassTypeId(),
      [](void * data, SoCallbackAction *, const SoPrimitiveVertex * v) {
        const SoPointDetail * detail = static_cast<const SoPointDetail *>(v->getDetail());
        static_cast<std::vector<Seen> *>(data)->push_back({detail->getCoordinateIndex(), v->getMaterialIndex()});
      },
      &seen);
  callback.apply(group);
  ASSERT_EQ(seen.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(seen[i].coordinate, 4 + i);
    // Counted from the start of the run and not held to the five bound materials: the last vertex
    // has index 5.
    EXPECT_EQ(seen[i].material, i);
  }
}

// Ranges outside the coordinates draw, count and bound only the points
// there are.
TEST_F(PointCloud, RangesBeyondTheCoordinatesAreCut)
{
  bindMaterialsPerPoint();
  setPoints({{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}});
  cloud->detailDistance = 0.0f;
  struct Case {
    int start, num, points;
  };
  // Of the coordinates 0 to 2, a range from -2 takes in all three, one from 5 none, and one from 1
  // only points 1 and 2 of the ten asked for.
  for (const Case & c : {Case{-2, 10, 3}, Case{5, -1, 0}, Case{1, 10, 2}}) {
    cloud->startIndex = c.start;
    cloud->numPoints = c.num;
    EXPECT_EQ(countOf(drawn(), FeedbackPrimitive::POINT), c.points) << c.start;
    SoGetPrimitiveCountAction count;
    count.apply(group);
    EXPECT_EQ(count.getPointCount(), c.points) << c.start;
    SoGetBoundingBoxAction bbox(viewport());
    bbox.apply(group);
    EXPECT_EQ(bbox.getBoundingBox().isEmpty(), c.points == 0) << c.start;
  }
}

} // namespace
