/*
 * Checks which child the level-of-detail groups traverse, by distance, by projected area, or by
 * the path an action is applied to. A shared helper fills a group with one probe per child and
 * puts it after a camera; each probe adds its child's index to a common list when visited. Tests
 * then render or apply another action and compare the list with the expected choice. Several
 * scenes may run in one test, so the list is cleared between them.
 */
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoLOD.h>
#include <Inventor/nodes/SoLevelOfDetail.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoTranslation.h>

#include "support/GLSceneTest.h"

#include <memory>
#include <vector>

namespace {

// A level-of-detail group under a camera, each child a probe that notes
// which child a traversal chose.
class LevelChoice : public GLSceneTest {
protected:
  std::vector<int> chosen;
  // Held by pointer so that growth of the vector does not move a Probe. Probes from earlier scenes
  // stay until the fixture is destroyed.
  std::vector<std::unique_ptr<Probe>> probes;

  // Returns a referenced root that the caller must unref. The camera is child 0 and the group
  // child 1; tests that insert a node or build a path rely on those positions.
  SoSeparator * sceneWith(SoGroup * group, int numChildren, float cameraDistance)
  {
    for (int i = 0; i < numChildren; ++i) {
      // The box traversal that measures a group sees every child: not a choice.
      probes.push_back(std::make_unique<Probe>([this, i](SoAction * action) {
        if (!action->isOfType(SoGetBoundingBoxAction::getClassTypeId())) chosen.push_back(i);
      }));
      group->addChild(probes.back()->node);
    }
    SoSeparator * root = new SoSeparator;
    root->ref();
    root->addChild(cameraAt(cameraDistance, 0.5f, 1000.0f));
    root->addChild(group);
    return root;
  }
};

TEST_F(LevelChoice, LODPicksTheFirstRangeBeyondTheDistanceInRenderAndCallback)
{
  struct Case {
    const char * name;
    std::vector<float> ranges;
    int numChildren;
    SbVec3f center;
    float cameraDistance;
    int expected;
  };
  // A distance below ranges[i] picks child i, and one beyond all ranges picks the child after
  // them, limited to the last child. With {5, 10}, 7 gives child 1 and 20 gives child 2, or child
  // 1 if there are only two. With the centre at z = -6 and the camera at z = 2 the distance is 8,
  // hence child 1.
  const Case cases[] = {
      {"nearer than the first range", {5, 10}, 3, SbVec3f(0, 0, 0), 2.0f, 0},
      {"between the ranges", {5, 10}, 3, SbVec3f(0, 0, 0), 7.0f, 1},
      {"beyond every range", {5, 10}, 3, SbVec3f(0, 0, 0), 20.0f, 2},
      {"beyond every range, too few children", {5, 10}, 2, SbVec3f(0, 0, 0), 20.0f, 1},
      {"the centre counts, not the origin", {5, 10}, 3, SbVec3f(0, 0, -6), 2.0f, 1},
      {"no ranges", {}, 3, SbVec3f(0, 0, 0), 20.0f, 0},
  };
  for (const Case & c : cases) {
    SoLOD * lod = new SoLOD;
    lod->range.setValues(0, int(c.ranges.size()), c.ranges.data());
    lod->center.setValue(c.center);
    SoSeparator * root = sceneWith(lod, c.numChildren, c.cameraDistance);
    render(root);
    SoCallbackAction callback;
    callback.apply(root);
    // One entry comes from the render and one from the callback action; both must choose alike.
    EXPECT_EQ(chosen, (std::vector<int>{c.expected, c.expected})) << c.name;
    chosen.clear();
    root->unref();
  }
}

TEST_F(LevelChoice, LODDistanceIsMeasuredInWorldSpace)
{
  SoLOD * lod = new SoLOD;
  const float ranges[] = {5.0f};
  lod->range.setValues(0, 1, ranges);
  SoSeparator * root = sceneWith(lod, 2, 2.0f);
  SoTranslation * away = new SoTranslation;
  away->translation.setValue(0, 0, -30);
  // Index 1 puts the translation between the camera and the group. The group's centre then lies 32
  // from the camera, beyond the range of 5, so child 1 is picked; measured in local space the
  // distance would be 2 and child 0 would win.
  root->insertChild(away, 1);
  render(root);
  EXPECT_EQ(chosen, std::vector<int>{1});
  root->unref();
}

TEST_F(LevelChoice, LODWithoutChildrenDrawsNothingAndSearchesSeeEveryChild)
{
  SoLOD * empty = new SoLOD;
  SoSeparator * root = sceneWith(empty, 0, 2.0f);
  render(root);
  EXPECT_TRUE(chosen.empty());
  root->unref();

  SoLOD * lod = new SoLOD;
  const float ranges[] = {5.0f};
  lod->range.setValues(0, 1, ranges);
  root = sceneWith(lod, 2, 2.0f);
  SoSearchAction search;
  // The probes' nodes are SoCallback nodes, so this type finds one per child. Both must turn up,
  // although at distance 2 a render would visit just the first.
  search.setType(SoCallback::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.apply(root);
  EXPECT_EQ(search.getPaths().getLength(), 2);
  root->unref();
}

TEST_F(LevelChoice, OnAPathTheLODFollowsThePathNotTheDistance)
{
  SoLOD * lod = new SoLOD;
  const float ranges[] = {5.0f, 10.0f};
  lod->range.setValues(0, 2, ranges);
  SoSeparator * root = sceneWith(lod, 3, 2.0f);
  SoPath * path = new SoPath(root);
  path->ref();
  // Leads from the root to its child 1, the group, and then to the group's child 2. By distance
  // alone, 2 is below the first range and child 0 would be chosen.
  path->append(1);
  path->append(2);
  SoCallbackAction callback;
  callback.apply(path);
  EXPECT_EQ(chosen, std::vector<int>{2});
  path->unref();
  root->unref();
}

TEST_F(LevelChoice, LevelOfDetailPicksByProjectedArea)
{
  // A 2 x 2 box seen from distance d covers about (SIZE * 2 / (2 d tan(pi/8)))^2 pixels:
  // about 2400 at d = 2, 150 at d = 8 and 6 at d = 40.
  struct Case {
    float cameraDistance;
    int expected;
  };
  const Case cases[] = {{2.0f, 0}, {8.0f, 1}, {40.0f, 2}};
  for (const Case & c : cases) {
    SoLevelOfDetail * lod = new SoLevelOfDetail;
    // An area above the first limit picks child 0, one between the limits child 1, and one below
    // both child 2. The estimates of 2400, 150 and 6 lie well away from 1000 and 50, so small
    // rounding differences do not matter.
    const float areas[] = {1000.0f, 50.0f};
    lod->screenArea.setValues(0, 2, areas);
    CullBox * box = new CullBox;
    box->box.setBounds(-1, -1, -1, 1, 1, 1);
    SoSeparator * root = sceneWith(lod, 3, c.cameraDistance);
    // The box goes into the first child, so the group's box is the box.
    SoSeparator * first = new SoSeparator;
    first->addChild(box);
    // Must come before replaceChild: the new separator's reference keeps the probe's node alive
    // when the group lets go of it.
    first->addChild(lod->getChild(0));
    lod->replaceChild(0, first);
    render(root);
    EXPECT_EQ(chosen, std::vector<int>{c.expected}) << "distance " << c.cameraDistance;
    chosen.clear();
    root->unref();
  }
}

} // namespace
