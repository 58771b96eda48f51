/*
 * Checks when an SoNodeSensor runs, what it tells about the cause, and how it lets go of its node.
 * The fixture's graph has one node under root as a child and another reached through a field.
 * Tests attach a sensor and change something; the run then waits for drain, or at priority 0
 * happens inside the change itself. TearDown expects an empty delay queue, so a test may leave
 * nothing pending besides the fixture's own sensor, which is detached first.
 */
#include "SensorTestSupport.h"

#include <Inventor/SoFullPath.h>
#include <Inventor/misc/SoNotList.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/sensors/SoNodeSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// What a priority 0 sensor was told inside its callback.
struct Cause {
  SoNode * node = nullptr;
  SoField * field = nullptr;
  // Copied node by node, because the sensor gives its trigger path only during the callback.
  std::vector<SoNode *> path;
  // Tells a missing path from one without nodes.
  bool hadPath = false;
};

// A node sensor that keeps the last field of every notification it hears
// and the cause of every run.
class RecordingNodeSensor : public SoNodeSensor {
public:
  RecordingNodeSensor() : SoNodeSensor(&RecordingNodeSensor::ran, nullptr) {}

  void notify(SoNotList * list) override
  {
    // Recorded before the base class sees the list, since at priority 0 the callback runs inside
    // that call. Each notification adds an entry, even when several lead to a single run.
    lastFields.push_back(list->getLastField());
    SoNodeSensor::notify(list);
  }

  std::vector<SoField *> lastFields;
  std::vector<Cause> causes;
  int runs = 0;

private:
  static void ran(void *, SoSensor * sensor)
  {
    // The data pointer is null here; the sensor passed in is the recorder itself, so the downcast
    // holds.
    RecordingNodeSensor * self = static_cast<RecordingNodeSensor *>(sensor);
    ++self->runs;
    Cause cause;
    cause.node = self->getTriggerNode();
    cause.field = self->getTriggerField();
    if (SoPath * path = self->getTriggerPath()) {
      cause.hadPath = true;
      // Read as a full path, so that hidden children, such as those inside node kits, would be
      // counted as well.
      const SoFullPath * full = (const SoFullPath *) path;
      for (int i = 0; i < full->getLength(); ++i) cause.path.push_back(full->getNode(i));
    }
    self->causes.push_back(cause);
  }
};

// root { child { node field: held } }, with a node outside it.
class NodeSensors : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestNodes();
    root = new SoGroup;
    root->ref();
    child = new SampleNode;
    held = new SampleNode;
    outside = new SampleNode;
    // Nothing else holds this node, so the fixture keeps its own reference; the others live
    // through root.
    outside->ref();
    root->addChild(child);
    // held hangs on the field alone and is no child of a group, so its changes reach root by way
    // of child->node.
    child->node.setValue(held);
  }
  void TearDown() override
  {
    sensor.detach();
    root->unref();
    outside->unref();
    EXPECT_FALSE(manager->isDelaySensorPending());
  }
  void drain()
  {
    // The limit of ten passes keeps a sensor that schedules itself again from hanging the test.
    // FALSE tells the manager that the system is not idle.
    for (int pass = 0; pass < 10 && manager->isDelaySensorPending(); ++pass) manager->processDelayQueue(FALSE);
  }

  SoSensorManager * manager = SoSensorManager::getInstance();
  SoGroup * root = nullptr;
  SampleNode * child = nullptr;
  SampleNode * held = nullptr;
  SampleNode * outside = nullptr;
  RecordingNodeSensor sensor;
};

TEST_F(NodeSensors, ChangesAtOrBelowTheNodeRunItOnce)
{
  struct Case {
    const char * name;
    SoNode * watched;
    std::function<void()> change;
    int runs;
  };
  // The cases share one graph and run in order, so nodes added by an earlier case stay.
  const Case cases[] = {
      {"touch of the node", root, [this] { root->touch(); }, 1},
      {"field of the node", child, [this] { child->f.setValue(1.0f); }, 1},
      {"child added", root, [this] { root->addChild(new SampleNode); }, 1},
      {"child field", root, [this] { child->f.setValue(2.0f); }, 1},
      {"child touched", root, [this] { child->touch(); }, 1},
      {"node held in a field", root, [this] { held->f.setValue(3.0f); }, 1},
      {"two changes before the pass", root,
       [this] {
         // Both changes come before drain. The first puts the sensor in the queue and the second
         // finds it there, so it runs once.
         child->f.setValue(4.0f);
         held->i.setValue(4);
       },
       1},
      {"node outside", root, [this] { outside->f.setValue(5.0f); }, 0},
      {"parent of the node", child, [this] { root->touch(); }, 0},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    sensor.runs = 0;
    sensor.attach(c.watched);
    EXPECT_EQ(sensor.getAttachedNode(), c.watched);
    EXPECT_FALSE(sensor.isScheduled());
    c.change();
    // At the default priority a change only queues the sensor; the callback waits for drain.
    EXPECT_EQ(sensor.runs, 0);
    drain();
    EXPECT_EQ(sensor.runs, c.runs);
    sensor.detach();
  }
}

TEST_F(NodeSensors, TheLastFieldAtTheSensorIsTheChildsOrTheHoldingField)
{
  sensor.attach(root);
  child->f.setValue(1.0f);
  held->f.setValue(1.0f);
  root->touch();
  // The change in held arrives as child->node, the last field it passed through, not as held->f. A
  // touch involves no field and gives null.
  EXPECT_EQ(sensor.lastFields, (std::vector<SoField *>{&child->f, &child->node, nullptr}));
  drain();
}

TEST_F(NodeSensors, APriorityZeroRunKnowsItsCause)
{
  struct Case {
    const char * name;
    std::function<void()> change;
    SoNode * node;
    SoField * field;
    std::vector<SoNode *> path;
  };
  // For the held node the two answers part: the trigger node is held, where the change began,
  // while the trigger field is child->node, the last one on the way up. A touch or an added child
  // starts at root without a field.
  const Case cases[] = {
      {"child field", [this] { child->f.setValue(2.0f); }, child, &child->f, {root, child}},
      // The path follows children only; the held node is no child.
      {"node held in a field", [this] { held->f.setValue(3.0f); }, held, &child->node, {root, child}},
      {"touch of the node", [this] { root->touch(); }, root, nullptr, {root}},
      {"child added", [this] { root->addChild(new SampleNode); }, root, nullptr, {root}},
  };
  // Priority 0 runs the callback within the change, which is why the loop below needs no drain.
  sensor.setPriority(0);
  sensor.setTriggerPathFlag(TRUE);
  EXPECT_TRUE(sensor.getTriggerPathFlag());
  sensor.attach(root);
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    sensor.causes.clear();
    c.change();
    ASSERT_EQ(sensor.causes.size(), 1u);
    EXPECT_EQ(sensor.causes[0].node, c.node);
    EXPECT_EQ(sensor.causes[0].field, c.field);
    EXPECT_TRUE(sensor.causes[0].hadPath);
    EXPECT_EQ(sensor.causes[0].path, c.path);
  }
  // Outside the callback nothing is told.
  EXPECT_EQ(sensor.getTriggerNode(), nullptr);
  EXPECT_EQ(sensor.getTriggerPath(), nullptr);

  // The flag can be switched while attached. Without it the trigger node is still told, but no
  // path.
  sensor.setTriggerPathFlag(FALSE);
  sensor.causes.clear();
  child->f.setValue(9.0f);
  ASSERT_EQ(sensor.causes.size(), 1u);
  EXPECT_EQ(sensor.causes[0].node, child);
  EXPECT_FALSE(sensor.causes[0].hadPath);
}

TEST_F(NodeSensors, DetachingCancelsAPendingRunAndNullIsRefused)
{
  sensor.attach(root);
  child->f.setValue(1.0f);
  ASSERT_TRUE(sensor.isScheduled());
  sensor.detach();
  EXPECT_FALSE(sensor.isScheduled());
  EXPECT_EQ(sensor.getAttachedNode(), nullptr);
  // Made after detaching, so it must not queue the sensor again.
  child->f.setValue(2.0f);
  drain();
  EXPECT_EQ(sensor.runs, 0);

  sensor.attach(child);
  DebugErrorCapture errors;
  sensor.attach(nullptr);
  EXPECT_TRUE(errors.onlyFrom("SoNodeSensor::attach")) << errors.describe();
  // The refused call leaves the earlier attachment as it was.
  EXPECT_EQ(sensor.getAttachedNode(), child);
}

// Asks for the attached node during the delete callback, which shows that the sensor is not yet
// detached then. The pointers kept are only compared afterwards, never followed.
void
recordDeath(void * data, SoSensor * sensor)
{
  static_cast<std::vector<SoNode *> *>(data)->push_back(static_cast<SoNodeSensor *>(sensor)->getAttachedNode());
}

TEST_F(NodeSensors, DestroyingTheNodeCallsTheDeleteCallbackThenDetaches)
{
  // The child goes with the group that holds it; the sensor on it is told.
  SoGroup * doomed = new SoGroup;
  doomed->ref();
  SampleNode * doomedChild = new SampleNode;
  doomed->addChild(doomedChild);
  std::vector<SoNode *> deaths;
  SoNodeSensor onGroup, onChild;
  onGroup.setDeleteCallback(&recordDeath, &deaths);
  onChild.setDeleteCallback(&recordDeath, &deaths);
  onGroup.attach(doomed);
  onChild.attach(doomedChild);
  // Leaves a run pending on both sensors, so that the destruction has something to cancel.
  doomedChild->f.setValue(1.0f);
  ASSERT_TRUE(onGroup.isScheduled());
  // Drops the last reference. The group dies first and releases its child, hence the order
  // expected in deaths.
  doomed->unref();
  EXPECT_EQ(deaths, (std::vector<SoNode *>{doomed, doomedChild}));
  EXPECT_EQ(onGroup.getAttachedNode(), nullptr);
  EXPECT_EQ(onChild.getAttachedNode(), nullptr);
  EXPECT_FALSE(onGroup.isScheduled());
  EXPECT_FALSE(onChild.isScheduled());
}

TEST_F(NodeSensors, ASensorDeletedInItsCallbackIsGoneFromTheNode)
{
  // Counted before attaching, as the number to come back to.
  const int auditors = root->getAuditors().getLength();
  SoNodeSensor * own = new SoNodeSensor([](void *, SoSensor * s) { delete s; }, nullptr);
  own->setPriority(0);
  own->setTriggerPathFlag(TRUE);
  own->attach(root);
  // At priority 0 the callback deletes the sensor inside this call, while the notification is
  // still under way. own dangles from here on and must not be used.
  child->f.setValue(1.0f);
  EXPECT_EQ(root->getAuditors().getLength(), auditors);
  // Had the deleted sensor stayed among the auditors, this change would be sent to freed memory.
  child->f.setValue(2.0f);
}

} // namespace
