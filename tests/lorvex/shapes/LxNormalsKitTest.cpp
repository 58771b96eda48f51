#include <lorvex/nodekits/NormalsKit.h>

#include <Inventor/SoDB.h>
#include <Inventor/SoFullPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoLineSet.h>
#include <Inventor/nodes/SoPointSet.h>
#include <Inventor/nodes/SoScale.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "ShapeScene.h"
#include "support/MathAssertions.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The node of type T among the kit's built parts.
template <class T>
T *
builtPart(SoNode * kit)
{
  SoSearchAction search;
  search.setType(T::getClassTypeId());
  search.setSearchingAll(TRUE);
  search.apply(kit);
  return search.getPath() ? static_cast<T *>(static_cast<SoFullPath *>(search.getPath())->getTail()) : nullptr;
}

std::vector<int>
indicesOf(SoNode * kit)
{
  const SoMFInt32 & index = builtPart<SoIndexedLineSet>(kit)->coordIndex;
  return std::vector<int>(index.getValues(0), index.getValues(0) + index.getNum());
}

std::vector<SbVec3f>
pointsOf(SoNode * kit)
{
  const SoMFVec3f & points = builtPart<SoCoordinate3>(kit)->point;
  return std::vector<SbVec3f>(points.getValues(0), points.getValues(0) + points.getNum());
}

// A separator with the coordinates and the shape.
SoSeparator *
shapeOn(const std::vector<SbVec3f> & points, SoNode * shape, SoNode * before = nullptr)
{
  SoSeparator * root = new SoSeparator;
  if (before) root->addChild(before);
  SoCoordinate3 * coordinates = new SoCoordinate3;
  setValues(coordinates->point, points);
  root->addChild(coordinates);
  root->addChild(shape);
  return root;
}

const std::vector<SbVec3f> TRIANGLE = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

SoNode *
triangle()
{
  SoFaceSet * faces = new SoFaceSet;
  faces->numVertices.setValue(3);
  return faces;
}

LxNormalsKit *
normalsOf(SoNode * scene, float length)
{
  LxNormalsKit * kit = new LxNormalsKit;
  kit->length = length;
  kit->scene = scene;
  drainDelayQueue();
  return kit;
}

class NormalsKitTest : public ShapeScene {};

TEST_F(NormalsKitTest, DrawsOneRedLinePerVertexOfThePointsAndTrianglesOfItsScene)
{
  SoScale * three = new SoScale;
  three->scaleFactor.setValue(3, 3, 3);
  struct Case {
    const char * name;
    SoNode * scene;
    std::vector<SbVec3f> points;
    std::vector<int> indices;
  };
  const Case cases[] = {
      {"triangle",
       shapeOn(TRIANGLE, triangle()),
       {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}, {1, 0, 2}, {0, 1, 0}, {0, 1, 2}},
       {0, 1, -1, 2, 3, -1, 4, 5, -1}},
      // Corners and end points alike are carried by the scale.
      {"scaled triangle",
       shapeOn(TRIANGLE, triangle(), three),
       {{0, 0, 0}, {0, 0, 6}, {3, 0, 0}, {3, 0, 6}, {0, 3, 0}, {0, 3, 6}},
       {0, 1, -1, 2, 3, -1, 4, 5, -1}},
      {"point set", shapeOn({{1, 1, 0}, {2, 2, 0}}, new SoPointSet), {}, {0, 1, -1, 2, 3, -1}},
      {"line set", shapeOn(TRIANGLE, new SoLineSet), {}, {}},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    LxNormalsKit * kit = normalsOf(c.scene, 2.0f);
    SoSeparator * root = scene({kit});
    EXPECT_EQ(indicesOf(kit), c.indices);
    const std::vector<SbVec3f> points = pointsOf(kit);
    if (!c.points.empty()) {
      ASSERT_EQ(points.size(), c.points.size());
      for (size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(nearVec3(points[i], c.points[i])) << i;
    }
    const std::vector<FeedbackPrimitive> drawn = feedback(root);
    EXPECT_EQ(countOf(drawn, FeedbackPrimitive::LINE), static_cast<int>(c.indices.size() / 3));
    for (const FeedbackPrimitive & line : drawn) {
      EXPECT_EQ(line.vertices[0].color, SbVec4f(1, 0, 0, 1));
      if (!c.points.empty()) {
        EXPECT_NEAR((line.vertices[1].position - line.vertices[0].position).length(),
                    (c.points[1] - c.points[0]).length(), 1e-3f);
      }
    }
    root->unref();
  }
}

TEST_F(NormalsKitTest, FollowsChangesOfItsSceneButNotOfTheLengthAlone)
{
  SoSeparator * shape = shapeOn(TRIANGLE, triangle());
  LxNormalsKit * kit = normalsOf(shape, 1.0f);
  kit->ref();
  EXPECT_TRUE(nearVec3(pointsOf(kit)[3], SbVec3f(1, 0, 1)));

  // The length alone waits for the next change of the scene.
  kit->length = 4.0f;
  drainDelayQueue();
  EXPECT_TRUE(nearVec3(pointsOf(kit)[3], SbVec3f(1, 0, 1)));
  static_cast<SoCoordinate3 *>(shape->getChild(0))->point.set1Value(1, SbVec3f(2, 0, 0));
  drainDelayQueue();
  EXPECT_TRUE(nearVec3(pointsOf(kit)[2], SbVec3f(2, 0, 0)));
  EXPECT_TRUE(nearVec3(pointsOf(kit)[3], SbVec3f(2, 0, 4)));

  // No scene empties the lines.
  kit->scene = nullptr;
  drainDelayQueue();
  EXPECT_TRUE(indicesOf(kit).empty());
  SoSeparator * root = scene({kit});
  EXPECT_TRUE(feedback(root).empty());
  root->unref();
  kit->unref();
}

// The rebuild's own notification comes back through scene when the kit
// stands inside it; it must not make the next pass rebuild again.
TEST_F(NormalsKitTest, InsideItsOwnSceneRebuildsOncePerChange)
{
  int rebuilds = 0;
  SoCallback * counter = new SoCallback;
  counter->setCallback(
      [](void * data, SoAction * action) {
        if (action->isOfType(SoCallbackAction::getClassTypeId())) ++*static_cast<int *>(data);
      },
      &rebuilds);
  SoSeparator * root = shapeOn(TRIANGLE, triangle(), counter);
  root->ref();
  LxNormalsKit * kit = new LxNormalsKit;
  root->addChild(kit);
  kit->scene = root;
  drainDelayQueue();
  SoSensorManager * sensors = SoDB::getSensorManager();
  sensors->processDelayQueue(FALSE);
  sensors->processDelayQueue(FALSE);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(indicesOf(kit).size(), 9u);
  // The scene holds the kit and the kit the scene: the cycle is broken by
  // hand.
  kit->scene = nullptr;
  root->unref();
}

// The lines are built from the scene, not read from the file: a kit read
// back fills its own line set, and follows changes of its scene.
TEST_F(NormalsKitTest, WritesItsSceneButNotItsBuiltLines)
{
  LxNormalsKit * kit = normalsOf(shapeOn(TRIANGLE, triangle()), 2.0f);
  kit->ref();
  const std::string text = writeScene(kit);
  EXPECT_EQ(text.find("IndexedLineSet"), std::string::npos) << text;
  EXPECT_EQ(text.find("topSeparator"), std::string::npos) << text;

  SoNode * node = readOneNode(text);
  ASSERT_TRUE(node && node->isOfType(LxNormalsKit::getClassTypeId())) << text;
  node->ref();
  LxNormalsKit * back = static_cast<LxNormalsKit *>(node);
  drainDelayQueue();
  EXPECT_EQ(indicesOf(back).size(), 9u);
  SoNode * shape = back->scene.getValue();
  ASSERT_TRUE(shape && shape->isOfType(SoSeparator::getClassTypeId()));
  static_cast<SoCoordinate3 *>(static_cast<SoSeparator *>(shape)->getChild(0))->point.set1Value(2, SbVec3f(0, 5, 0));
  drainDelayQueue();
  EXPECT_TRUE(nearVec3(pointsOf(back)[4], SbVec3f(0, 5, 0)));
  SoSeparator * root = scene({back});
  EXPECT_TRUE(hasVertexNear(feedback(root), SbVec3f(0, 5, 2)));
  root->unref();
  node->unref();
  kit->unref();
}

} // namespace
