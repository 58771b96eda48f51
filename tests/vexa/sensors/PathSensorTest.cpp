/*
 * Checks which changes run an SoPathSensor attached to the path root, mid, tail: those a traversal
 * of the path would meet, and those of the path itself. The fixture sets nodes to the left, to the
 * right and below the path, some shut off by separators. By default the callback counts into runs
 * when drain empties the queue; a test that wants more sets its own function, data or priority
 * before attaching.
 */
#include "SensorTestSupport.h"

#include <Inventor/SoPath.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/sensors/SoPathSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

void
countRun(void * data, SoSensor *)
{
  ++*static_cast<int *>(data);
}

// root
//   leftProperty (holds heldLeft in its node field)
//   leftSeparator { inSeparator }
//   leftGroup { inLeftGroup, leftGroupSeparator { deepInSeparator } }
//   mid
//     midLeft
//     tail { belowTail }      <- the path: root, mid, tail
//     midRight
//   right
class PathSensors : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestNodes();
    root = new SoGroup;
    root->ref();
    // The order of the add calls is the order of the children, and so decides what lies left or
    // right of the path.
    leftProperty = add(root, new SampleNode);
    heldLeft = new SampleNode;
    // Reached through the field only; heldLeft is no child of any group.
    leftProperty->node.setValue(heldLeft);
    SoSeparator * leftSeparator = add(root, new SoSeparator);
    inSeparator = add(leftSeparator, new SampleNode);
    SoGroup * leftGroup = add(root, new SoGroup);
    inLeftGroup = add(leftGroup, new SampleNode);
    SoSeparator * leftGroupSeparator = add(leftGroup, new SoSeparator);
    deepInSeparator = add(leftGroupSeparator, new SampleNode);
    mid = add(root, new SoGroup);
    midLeft = add(mid, new SampleNode);
    tail = add(mid, new SoGroup);
    belowTail = add(tail, new SampleNode);
    midRight = add(mid, new SampleNode);
    right = add(root, new SampleNode);

    path = new SoPath(root);
    path->ref();
    // A path grows downwards: each node appended has to be a child of the one before it.
    path->append(mid);
    path->append(tail);
    sensor.setFunction(&countRun);
    sensor.setData(&runs);
  }
  void TearDown() override
  {
    // Detached while path and root still live, so that releasing them does not reach the sensor.
    sensor.detach();
    path->unref();
    root->unref();
    EXPECT_FALSE(manager->isDelaySensorPending());
  }

  // Returns the node in its own type, so it can be created, added and stored in one line. The
  // parent holds the reference.
  template <class Node>
  static Node * add(SoGroup * parent, Node * node)
  {
    parent->addChild(node);
    return node;
  }
  void drain()
  {
    // Bounded, so that a sensor which keeps scheduling itself cannot hang the test.
    for (int pass = 0; pass < 10 && manager->isDelaySensorPending(); ++pass) manager->processDelayQueue(FALSE);
  }

  SoSensorManager * manager = SoSensorManager::getInstance();
  SoGroup * root = nullptr;
  SampleNode * leftProperty = nullptr;
  SampleNode * heldLeft = nullptr;
  SampleNode * inSeparator = nullptr;
  SampleNode * inLeftGroup = nullptr;
  SampleNode * deepInSeparator = nullptr;
  SoGroup * mid = nullptr;
  SampleNode * midLeft = nullptr;
  SoGroup * tail = nullptr;
  SampleNode * belowTail = nullptr;
  SampleNode * midRight = nullptr;
  SampleNode * right = nullptr;
  SoPath * path = nullptr;
  SoPathSensor sensor;
  int runs = 0;
};

TEST_F(PathSensors, RunsForWhatATraversalOfThePathSees)
{
  struct Case {
    const char * name;
    SampleNode * changed;
    bool runs;
  };
  // A plain group lets its state leak to the siblings after it, so inLeftGroup matters to the
  // path. A separator restores the state on leaving, so inSeparator and deepInSeparator do not.
  // Nodes on the right are traversed after the path is done.
  const Case cases[] = {
      {"below the tail", belowTail, true},
      {"state left of the path", leftProperty, true},
      {"node held by state left of the path", heldLeft, true},
      {"state left of the path in a group", inLeftGroup, true},
      {"state left of the path one level down", midLeft, true},
      {"inside a separator left of the path", inSeparator, false},
      {"inside a separator in a group left of the path", deepInSeparator, false},
      {"right of the path", midRight, false},
      {"right of the path at the head", right, false},
  };
  sensor.attach(path);
  EXPECT_EQ(sensor.getAttachedPath(), path);
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    runs = 0;
    c.changed->f.setValue(1.0f);
    // Looked at before drain, which takes the sensor out of the queue.
    EXPECT_EQ(sensor.isScheduled(), c.runs);
    drain();
    EXPECT_EQ(runs, c.runs ? 1 : 0);
  }
  // Above the head and beside it, outside what the path reaches.
  SoGroup * above = new SoGroup;
  above->ref();
  above->addChild(root);
  SampleNode * beside = add(above, new SampleNode);
  above->touch();
  beside->f.setValue(1.0f);
  EXPECT_FALSE(sensor.isScheduled());
  // Deletes above and beside; root survives by the fixture's own reference.
  above->unref();
}

TEST_F(PathSensors, RunsForChangesOfTheNodesOnThePathAndOfThePathItself)
{
  struct Case {
    const char * name;
    std::function<void()> change;
  };
  // The order counts: the pop leaves root, mid, and the append then puts tail back. Adding a child
  // to mid runs the sensor even on the right, because mid itself changes and is on the path,
  // unlike a field change within midRight.
  const Case cases[] = {
      {"head touched", [this] { root->touch(); }},
      {"path node touched", [this] { mid->touch(); }},
      {"tail touched", [this] { tail->touch(); }},
      {"child added to the tail", [this] { tail->addChild(new SampleNode); }},
      {"child added right of the path", [this] { mid->addChild(new SampleNode); }},
      {"path shortened", [this] { path->pop(); }},
      {"path lengthened", [this] { path->append(tail); }},
  };
  sensor.attach(path);
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    runs = 0;
    c.change();
    EXPECT_TRUE(sensor.isScheduled());
    // Empties the queue, so that the next case starts unscheduled.
    drain();
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(PathSensors, AttachingDoesNotRunItAndDetachingCancels)
{
  sensor.attach(path);
  EXPECT_FALSE(sensor.isScheduled());
  belowTail->f.setValue(1.0f);
  ASSERT_TRUE(sensor.isScheduled());
  sensor.detach();
  EXPECT_FALSE(sensor.isScheduled());
  EXPECT_EQ(sensor.getAttachedPath(), nullptr);
  belowTail->f.setValue(2.0f);
  drain();
  EXPECT_EQ(runs, 0);

  DebugErrorCapture errors;
  // The sensor is already detached here, so after the refused call it still has no path.
  sensor.attach(nullptr);
  EXPECT_TRUE(errors.onlyFrom("SoPathSensor::attach")) << errors.describe();
  EXPECT_EQ(sensor.getAttachedPath(), nullptr);
}

// A null path gives an empty list, so a run without a trigger path can be compared like the
// others.
std::vector<SoNode *>
nodesOf(const SoPath * path)
{
  std::vector<SoNode *> nodes;
  if (!path) return nodes;
  for (int i = 0; i < path->getFullLength(); ++i) nodes.push_back(path->getNode(i));
  return nodes;
}

TEST_F(PathSensors, TheTriggerPathRunsFromTheHeadToTheChange)
{
  std::vector<std::vector<SoNode *>> seen;
  sensor.setFunction([](void * data, SoSensor * s) {
    static_cast<std::vector<std::vector<SoNode *>> *>(data)->push_back(
        nodesOf(static_cast<SoPathSensor *>(s)->getTriggerPath()));
  });
  sensor.setData(&seen);
  // The trigger path is told for immediate runs, so each change below calls the function before
  // the next one is made.
  sensor.setPriority(0);
  sensor.setTriggerPathFlag(TRUE);
  sensor.attach(path);
  belowTail->f.setValue(1.0f);
  leftProperty->f.setValue(1.0f);
  // Right of the path, so it adds no entry: four changes give three.
  midRight->f.setValue(1.0f);
  // Here the path changes and no node does, so the run has no trigger path and adds the empty
  // list.
  path->pop();
  EXPECT_EQ(seen, (std::vector<std::vector<SoNode *>>{
                      {root, mid, tail, belowTail}, {root, leftProperty}, {}}));
}

TEST_F(PathSensors, DestroyingThePathCallsTheDeleteCallbackThenDetaches)
{
  // A path of its own, held by the single reference below, so that the test can destroy it while
  // the graph lives on.
  SoPath * doomed = new SoPath(root);
  doomed->ref();
  doomed->append(mid);
  std::vector<SoPath *> deaths;
  sensor.setDeleteCallback(
      [](void * data, SoSensor * s) {
        // The sensor still answers with the dying path here; the pointer is only compared later.
        static_cast<std::vector<SoPath *> *>(data)->push_back(static_cast<SoPathSensor *>(s)->getAttachedPath());
      },
      &deaths);
  sensor.attach(doomed);
  // midLeft lies below mid, the tail of this shorter path, so the change leaves a run pending for
  // the destruction to cancel.
  midLeft->f.setValue(1.0f);
  ASSERT_TRUE(sensor.isScheduled());
  doomed->unref();
  EXPECT_EQ(deaths, std::vector<SoPath *>{doomed});
  EXPECT_EQ(sensor.getAttachedPath(), nullptr);
  EXPECT_FALSE(sensor.isScheduled());
  // Still below mid in a living graph, so this would schedule the sensor if it went on listening
  // to the nodes.
  belowTail->f.setValue(1.0f);
  EXPECT_FALSE(sensor.isScheduled());
}

} // namespace
