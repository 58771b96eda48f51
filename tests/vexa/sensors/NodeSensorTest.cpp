#include "SensorTestSupport.h"

#include <Inventor/misc/SoNotList.h>
#include <Inventor/sensors/SoNodeSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Until nodes exist, a test container stands in for one: the sensor uses no
// more of a node than its SoBase part.
SoNode *
asNode(TestContainer * container)
{
  return reinterpret_cast<SoNode *>(static_cast<SoBase *>(container));
}

// A node sensor that keeps the last field of every notification it hears.
class RecordingNodeSensor : public SoNodeSensor {
public:
  RecordingNodeSensor() : SoNodeSensor(&RecordingNodeSensor::ran, nullptr) {}

  void notify(SoNotList * list) override
  {
    lastFields.push_back(list->getLastField());
    SoNodeSensor::notify(list);
  }

  std::vector<SoField *> lastFields;
  std::vector<SoField *> triggerFields;
  int runs = 0;

private:
  static void ran(void *, SoSensor * sensor)
  {
    RecordingNodeSensor * self = static_cast<RecordingNodeSensor *>(sensor);
    ++self->runs;
    self->triggerFields.push_back(self->getTriggerField());
  }
};

// parent { child }, linked as a group links its children, and a container
// outside.
class NodeSensors : public ::testing::Test {
protected:
  void SetUp() override
  {
    parent = makeContainer();
    child = makeContainer();
    outside = makeContainer();
    child->addAuditor(parent, SoNotRec::PARENT);
  }
  void TearDown() override
  {
    sensor.detach();
    child->removeAuditor(parent, SoNotRec::PARENT);
    for (TestContainer * c : {parent, child, outside}) c->unref();
    EXPECT_FALSE(manager->isDelaySensorPending());
  }
  void drain()
  {
    for (int pass = 0; pass < 10 && manager->isDelaySensorPending(); ++pass) manager->processDelayQueue(FALSE);
  }
  static TestContainer * makeContainer()
  {
    TestContainer * container = new TestContainer;
    container->ref();
    return container;
  }

  SoSensorManager * manager = SoSensorManager::getInstance();
  TestContainer * parent = nullptr;
  TestContainer * child = nullptr;
  TestContainer * outside = nullptr;
  RecordingNodeSensor sensor;
};

TEST_F(NodeSensors, ChangesAtOrBelowTheNodeRunItOnce)
{
  struct Case {
    const char * name;
    std::function<void()> change;
    int runs;
  };
  const Case cases[] = {
      {"touch of the node", [this] { parent->touch(); }, 1},
      {"field of the node", [this] { parent->count.setValue(2); }, 1},
      {"child field", [this] { child->width.setValue(2.0f); }, 1},
      {"child touched", [this] { child->touch(); }, 1},
      {"two changes before the pass",
       [this] {
         child->width.setValue(4.0f);
         parent->count.setValue(4);
       },
       1},
      {"outside", [this] { outside->width.setValue(5.0f); }, 0},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    sensor.runs = 0;
    sensor.attach(asNode(parent));
    EXPECT_EQ(sensor.getAttachedNode(), asNode(parent));
    EXPECT_FALSE(sensor.isScheduled());
    c.change();
    EXPECT_EQ(sensor.runs, 0);
    drain();
    EXPECT_EQ(sensor.runs, c.runs);
    sensor.detach();
  }
}

TEST_F(NodeSensors, TheLastFieldAtTheSensorIsTheChangedOne)
{
  sensor.attach(asNode(parent));
  child->width.setValue(1.0f);
  parent->count.setValue(1);
  parent->touch();
  EXPECT_EQ(sensor.lastFields, (std::vector<SoField *>{&child->width, &parent->count, nullptr}));
  drain();
}

TEST_F(NodeSensors, APriorityZeroRunIsToldTheField)
{
  sensor.setPriority(0);
  sensor.attach(asNode(parent));
  child->width.setValue(1.0f);
  parent->touch();
  EXPECT_EQ(sensor.triggerFields, (std::vector<SoField *>{&child->width, nullptr}));
  EXPECT_EQ(sensor.getTriggerField(), nullptr);
}

TEST_F(NodeSensors, DetachingCancelsAPendingRunAndNullIsRefused)
{
  sensor.attach(asNode(parent));
  child->width.setValue(1.0f);
  ASSERT_TRUE(sensor.isScheduled());
  sensor.detach();
  EXPECT_FALSE(sensor.isScheduled());
  EXPECT_EQ(sensor.getAttachedNode(), nullptr);
  child->width.setValue(2.0f);
  drain();
  EXPECT_EQ(sensor.runs, 0);

  sensor.attach(asNode(child));
  DebugErrorCapture errors;
  sensor.attach(nullptr);
  EXPECT_TRUE(errors.onlyFrom("SoNodeSensor::attach")) << errors.describe();
  EXPECT_EQ(sensor.getAttachedNode(), asNode(child));
}

void
recordDeath(void * data, SoSensor * sensor)
{
  static_cast<std::vector<SoNode *> *>(data)->push_back(static_cast<SoNodeSensor *>(sensor)->getAttachedNode());
}

TEST_F(NodeSensors, DestroyingTheNodeCallsTheDeleteCallbackThenDetaches)
{
  TestContainer * doomed = new TestContainer;
  doomed->ref();
  std::vector<SoNode *> deaths;
  SoNodeSensor onDoomed;
  onDoomed.setDeleteCallback(&recordDeath, &deaths);
  onDoomed.attach(asNode(doomed));
  doomed->width.setValue(1.0f);
  ASSERT_TRUE(onDoomed.isScheduled());
  doomed->unref();
  EXPECT_EQ(deaths, std::vector<SoNode *>{asNode(doomed)});
  EXPECT_EQ(onDoomed.getAttachedNode(), nullptr);
  EXPECT_FALSE(onDoomed.isScheduled());
}

TEST_F(NodeSensors, ASensorDeletedInItsCallbackIsGoneFromTheNode)
{
  const int auditors = parent->getAuditors().getLength();
  SoNodeSensor * own = new SoNodeSensor([](void *, SoSensor * s) { delete s; }, nullptr);
  own->setPriority(0);
  own->attach(asNode(parent));
  child->width.setValue(1.0f);
  EXPECT_EQ(parent->getAuditors().getLength(), auditors);
  child->width.setValue(2.0f);
}

} // namespace
