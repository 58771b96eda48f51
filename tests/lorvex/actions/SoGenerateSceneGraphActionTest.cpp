/*
 * Checks the diagram that SoGenerateSceneGraphAction builds from a scene: where the items stand,
 * how they are joined and labelled, and who keeps the result alive. The tests apply the fixture's
 * action through diagramOf and measure the result with helpers that search for one shape type and
 * read its accumulated matrix. The action holds a diagram only until its next apply, so pointers
 * into it must be used before then.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/actions/SoGenerateSceneGraphAction.h>

#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoGetMatrixAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoAsciiText.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>
#include <Inventor/nodes/SoSwitch.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Where each shape of a type stands in a diagram, with the shape itself.
template <class Shape>
std::vector<std::pair<SbVec3f, Shape *>>
placesOf(SoNode * diagram)
{
  // Results come in traversal order, which the tests rely on when they index them. A shape reached
  // along two paths is listed twice. The pointers are not referenced, so the diagram has to
  // outlive them.
  SoSearchAction search;
  search.setType(Shape::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.apply(diagram);
  std::vector<std::pair<SbVec3f, Shape *>> places;
  const SoPathList & paths = search.getPaths();
  for (int i = 0; i < paths.getLength(); ++i) {
    SoGetMatrixAction matrix(SbViewportRegion(100, 100));
    matrix.apply(paths[i]);
    const SbMatrix & m = matrix.getMatrix();
    places.emplace_back(SbVec3f(m[3][0], m[3][1], m[3][2]), static_cast<Shape *>(paths[i]->getTail()));
  }
  return places;
}

// The leaves of the scenes below are cubes, drawn by the shape item (a sphere).
std::vector<SbVec3f>
leafPlaces(SoNode * diagram)
{
  std::vector<SbVec3f> places;
  for (const auto & place : placesOf<SoSphere>(diagram)) places.push_back(place.first);
  return places;
}

std::vector<std::pair<SbVec3f, SoCube *>>
cubesSized(SoNode * diagram, float width, float height)
{
  std::vector<std::pair<SbVec3f, SoCube *>> found;
  for (const auto & place : placesOf<SoCube>(diagram))
    if (std::fabs(place.second->width.getValue() - width) < 1e-5f &&
        std::fabs(place.second->height.getValue() - height) < 1e-5f)
      found.push_back(place);
  return found;
}

void
forEachNode(SoNode * node, const std::function<void(SoNode *)> & visit)
{
  visit(node);
  if (!node->isOfType(SoGroup::getClassTypeId())) return;
  SoGroup * group = static_cast<SoGroup *>(node);
  // Walks every child, whether or not a switch would show it, and visits a shared node once for
  // each place it occurs.
  for (int i = 0; i < group->getNumChildren(); ++i) forEachNode(group->getChild(i), visit);
}

class SceneGraphDiagram : public ::testing::Test {
protected:
  void SetUp() override
  {
    lorvex_init();
    SoInput::addDirectoryLast(LORVEX_SOURCE_DIR "/lorvex/data");
    scene = new SoSeparator;
    scene->ref();
  }
  void TearDown() override
  {
    scene->unref();
    // Undoes the addition in SetUp, as the directory list is shared by the whole process.
    SoInput::removeDirectory(LORVEX_SOURCE_DIR "/lorvex/data");
  }

  SoSeparator * diagramOf(SoNode * root)
  {
    action.apply(root);
    return action.getGraph();
  }

  SoSeparator * scene = nullptr;
  SoGenerateSceneGraphAction action;
};

TEST_F(SceneGraphDiagram, ThreeLeavesStandSideBySideUnderABar)
{
  for (int i = 0; i < 3; ++i) scene->addChild(new SoCube);
  SoSeparator * diagram = diagramOf(scene);
  ASSERT_NE(diagram, nullptr);

  const std::vector<SbVec3f> leaves = leafPlaces(diagram);
  ASSERT_EQ(leaves.size(), 3u);
  // Siblings stand one unit apart, centred under their parent and one unit below it.
  const SbVec3f expected[3] = {{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(nearVec3(leaves[i], expected[i], 1e-6f)) << i;

  // The bar spans the 2 units between the outer leaves plus the 0.04 width of a stalk.
  const auto bars = cubesSized(diagram, 2.04f, 0.04f);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_TRUE(nearVec3(bars[0].first, SbVec3f(0, -0.5f, 0), 1e-6f));
  // The parent's stalk and one item stalk over each child.
  const auto stalks = cubesSized(diagram, 0.04f, 0.3f);
  ASSERT_EQ(stalks.size(), 4u);
  // Being 0.3 tall, the parent's stalk runs from -0.2 down to the bar at -0.5, and each child's
  // from there to -0.8.
  EXPECT_TRUE(nearVec3(stalks[0].first, SbVec3f(0, -0.35f, 0), 1e-6f));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(nearVec3(stalks[i + 1].first, expected[i] + SbVec3f(0, 0.35f, 0), 1e-6f));
}

TEST_F(SceneGraphDiagram, NestedGroupsKeepOneUnitBetweenSubtrees)
{
  SoGroup * inner = new SoGroup;
  inner->addChild(new SoCube);
  inner->addChild(new SoCube);
  scene->addChild(inner);
  scene->addChild(new SoCube);
  SoSeparator * diagram = diagramOf(scene);
  ASSERT_NE(diagram, nullptr);

  const std::vector<SbVec3f> leaves = leafPlaces(diagram);
  ASSERT_EQ(leaves.size(), 3u);
  // The inner group is centred at -0.75 over its leaves at -1.25 and -0.25, and the next leaf
  // keeps one unit from the nearer of them, at 0.75. The root stands midway between its children
  // at -0.75 and 0.75, and y falls by 1 per level.
  EXPECT_TRUE(nearVec3(leaves[0], SbVec3f(-1.25f, -2, 0), 1e-6f));
  EXPECT_TRUE(nearVec3(leaves[1], SbVec3f(-0.25f, -2, 0), 1e-6f));
  EXPECT_TRUE(nearVec3(leaves[2], SbVec3f(0.75f, -1, 0), 1e-6f));
  // The group item of the inner group (the root is a separator).
  const auto groups = cubesSized(diagram, 0.3f, 0.3f);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_TRUE(nearVec3(groups[0].first, SbVec3f(0, 0, 0), 1e-6f));
  EXPECT_TRUE(nearVec3(groups[1].first, SbVec3f(-0.75f, -1, 0), 1e-6f));
}

TEST_F(SceneGraphDiagram, SwitchesShowEveryChildAndSharedNodesAppearTwice)
{
  SoSwitch * sw = new SoSwitch;
  // An ordinary traversal would reach no child of this switch, so two leaves show that the diagram
  // ignores whichChild and repeats the shared cube.
  sw->whichChild = SO_SWITCH_NONE;
  SoCube * shared = new SoCube;
  sw->addChild(shared);
  sw->addChild(shared);
  scene->addChild(sw);
  SoSeparator * diagram = diagramOf(scene);
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(leafPlaces(diagram).size(), 2u);
}

TEST_F(SceneGraphDiagram, LabelsFollowTheSwitches)
{
  SoCube * cube = new SoCube;
  cube->setName("box");
  scene->addChild(cube);
  scene->addChild(new SoCube);

  struct Case {
    SbBool names, types, dropType;
    std::vector<std::string> namedStrings, unnamedStrings;
    SbVec3f namedShift;
  };
  // An unnamed node keeps its type even with dropType, and a type without a name follows an empty
  // first line. The expected height is -0.03 for one line, 0.02 for two, and 0.07 for two with the
  // first empty.
  const Case cases[] = {
      {TRUE, TRUE, FALSE, {"box", "Cube"}, {"", "Cube"}, {0.25f, 0.02f, 0}},
      {TRUE, TRUE, TRUE, {"box"}, {"", "Cube"}, {0.25f, -0.03f, 0}},
      {TRUE, FALSE, FALSE, {"box"}, {""}, {0.25f, -0.03f, 0}},
      {FALSE, TRUE, FALSE, {"", "Cube"}, {"", "Cube"}, {0.25f, 0.07f, 0}},
  };
  for (const Case & c : cases) {
    action.setNodeNamesEnabled(c.names);
    action.setNodeTypesEnabled(c.types);
    action.setDropTypeIfNameEnabled(c.dropType);
    EXPECT_EQ(action.isNodeNamesEnabled(), c.names);
    EXPECT_EQ(action.isNodeTypesEnabled(), c.types);
    EXPECT_EQ(action.isDropTypeIfNameEnabled(), c.dropType);
    SoSeparator * diagram = diagramOf(scene);
    ASSERT_NE(diagram, nullptr);
    const auto labels = placesOf<SoAsciiText>(diagram);
    ASSERT_EQ(labels.size(), 3u); // the root and the two cubes
    auto strings = [](SoAsciiText * text) {
      std::vector<std::string> values;
      for (int i = 0; i < text->string.getNum(); ++i) values.push_back(text->string[i].getString());
      return values;
    };
    EXPECT_EQ(strings(labels[1].second), c.namedStrings);
    EXPECT_EQ(strings(labels[2].second), c.unnamedStrings);
    // The label's translation comes before a scale of 0.01.
    EXPECT_TRUE(nearVec3(labels[1].first, SbVec3f(-0.5f, -1, 0) + c.namedShift, 1e-6f));
  }
  action.setNodeNamesEnabled(FALSE);
  action.setNodeTypesEnabled(FALSE);
  EXPECT_TRUE(placesOf<SoAsciiText>(diagramOf(scene)).empty());
}

TEST_F(SceneGraphDiagram, NoNodeOfTheDiagramKeepsAName)
{
  scene->addChild(new SoCube);
  SoSeparator * diagram = diagramOf(scene);
  ASSERT_NE(diagram, nullptr);
  int nodes = 0;
  forEachNode(diagram, [&](SoNode * node) {
    ++nodes;
    EXPECT_EQ(node->getName().getLength(), 0) << node->getName().getString();
  });
  // Guards against a walk that meets next to nothing, where the name check above would pass
  // without testing much.
  EXPECT_GT(nodes, 10);
}

TEST_F(SceneGraphDiagram, OnlyGroupsWithChildrenGiveADiagram)
{
  scene->addChild(new SoCube);
  SoSeparator * first = diagramOf(scene);
  ASSERT_NE(first, nullptr);
  first->ref();
  // One reference is the action's, the other the test's. The next apply drops the action's, while
  // the test's keeps the old diagram alive so that the new one cannot get the same address.
  EXPECT_EQ(first->getRefCount(), 2);
  SoSeparator * second = diagramOf(scene);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->getRefCount(), 1);
  first->unref();

  // Leaves and empty groups leave nothing behind, run after run.
  SoCube * cube = new SoCube;
  cube->ref();
  // The first of these runs also has to drop the diagram left by the scene above, or getGraph
  // would still return it.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(diagramOf(cube), nullptr);
  cube->unref();
  SoGroup * empty = new SoGroup;
  empty->ref();
  EXPECT_EQ(diagramOf(empty), nullptr);
  empty->unref();
}

} // namespace
