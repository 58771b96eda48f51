/*
 * Exercises SoFieldSensor: which changes schedule it, when it runs, what it can learn about the
 * cause, and what happens when the sensor or its field dies. A Runs object records what the
 * sensor's callback sees, and a Dying object does the same for the delete callback; both can then
 * carry out an action supplied by the test. At ordinary priority a change merely queues the
 * sensor, so tests call drain() to let it run, while at priority 0 it runs inside the write. The
 * fixture's two containers provide a field to watch and a master to connect it to.
 */
#include "SensorTestSupport.h"

#include <Inventor/engines/SoSubEngine.h>
#include <Inventor/sensors/SoFieldSensor.h>
#include <Inventor/sensors/SoSensorManager.h>

#include "support/DebugErrorCapture.h"
#include "support/TestContainer.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <functional>

// Named, not anonymous: the engine macros define statics that not every
// class here uses.
namespace field_sensor_test {

// out = 2 * in.
class Doubler : public SoEngine {
  // The engine macros refer to the parent class by this name.
  typedef SoEngine inherited;
  SO_ENGINE_HEADER(Doubler);

public:
  SoSFFloat in;
  SoEngineOutput out; // (SoSFFloat)

  // Has to run before the first Doubler is constructed, as it registers the engine's type.
  static void initClass() { SO_ENGINE_INIT_CLASS(Doubler, SoEngine, "Engine"); }
  Doubler()
  {
    // Must come before the inputs and outputs are added, because it sets up the data they are
    // entered in.
    SO_ENGINE_CONSTRUCTOR(Doubler);
    SO_ENGINE_ADD_INPUT(in, (0.0f));
    SO_ENGINE_ADD_OUTPUT(out, SoSFFloat);
  }

private:
  // The macro writes the value to the fields connected to out, so an input of 1.5 reaches a
  // connected field as 3.
  void evaluate() override { SO_ENGINE_OUTPUT(out, SoSFFloat, setValue(2.0f * in.getValue())); }
};

SO_ENGINE_SOURCE(Doubler)

// What a sensor saw each time it ran; an optional action runs afterwards.
struct Runs {
  int count = 0;
  // Starts at a value no test writes, so a sensor that has not run cannot be mistaken for one that
  // saw a width.
  float width = -1.0f;
  SoField * triggerField = nullptr;
  std::function<void(SoFieldSensor *)> then;

  // The sensor keeps a pointer to this object, which must therefore stay in place for as long as
  // the sensor can run. The width is read from holder even when the sensor watches another field.
  void watch(SoFieldSensor & sensor, TestContainer * holder)
  {
    seen = holder;
    sensor.setFunction(&Runs::record);
    sensor.setData(this);
  }

private:
  static void record(void * data, SoSensor * sensor)
  {
    Runs * runs = static_cast<Runs *>(data);
    SoFieldSensor * fieldSensor = static_cast<SoFieldSensor *>(sensor);
    ++runs->count;
    runs->width = runs->seen->width.getValue();
    runs->triggerField = fieldSensor->getTriggerField();
    // Has to be the last step, since the action may delete the sensor. Everything the tests check
    // has been recorded by then.
    if (runs->then) runs->then(fieldSensor);
  }

  TestContainer * seen = nullptr;
};

class FieldSensors : public ::testing::Test {
protected:
  void SetUp() override
  {
    holder = new TestContainer;
    holder->ref();
    master = new TestContainer;
    master->ref();
    runs.watch(sensor, holder);
  }
  void TearDown() override
  {
    // Detaching first keeps the end of the containers from reaching the sensor, and cancels a run
    // that is still pending before the queue is checked.
    sensor.detach();
    holder->unref();
    master->unref();
    EXPECT_FALSE(manager->isDelaySensorPending());
  }
  // Runs passes until the queue is empty, but at most ten, so a sensor that keeps rescheduling
  // itself cannot hang the test.
  void drain()
  {
    for (int pass = 0; pass < 10 && manager->isDelaySensorPending(); ++pass) manager->processDelayQueue(FALSE);
  }

  SoSensorManager * manager = SoSensorManager::getInstance();
  TestContainer * holder = nullptr;
  TestContainer * master = nullptr;
  SoFieldSensor sensor;
  // Destroyed before sensor, as members go in reverse order; by then TearDown has detached the
  // sensor.
  Runs runs;
};

TEST_F(FieldSensors, EveryKindOfChangeRunsTheSensorOnceAtTheNextPass)
{
  struct Case {
    const char * name;
    std::function<void(TestContainer * holder, TestContainer * master)> change;
  };
  const Case cases[] = {
      {"new value", [](TestContainer * h, TestContainer *) { h->width.setValue(2.0f); }},
      {"same value", [](TestContainer * h, TestContainer *) { h->width.setValue(h->width.getValue()); }},
      {"text", [](TestContainer * h, TestContainer *) { h->width.set("4.5"); }},
      {"touch", [](TestContainer * h, TestContainer *) { h->width.touch(); }},
      {"connecting", [](TestContainer * h, TestContainer * m) { h->width.connectFrom(&m->width); }},
      {"master change",
       [](TestContainer * h, TestContainer * m) {
         // TRUE suppresses the notification of the connection itself, so that the write to the
         // master is the sole cause of the run.
         h->width.connectFrom(&m->width, TRUE);
         m->width.setValue(7.0f);
       }},
      {"converted master change",
       [](TestContainer * h, TestContainer * m) {
         // The two fields differ in type, so the change has to travel through a converter before
         // it reaches the width.
         h->width.connectFrom(&m->count, TRUE);
         m->count.setValue(3);
       }},
      {"two writes",
       [](TestContainer * h, TestContainer *) {
         h->width.setValue(1.0f);
         h->width.setValue(2.0f);
       }},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    runs.count = 0;
    sensor.attach(&holder->width);
    EXPECT_EQ(sensor.getAttachedField(), &holder->width);
    EXPECT_FALSE(sensor.isScheduled());
    // The change must queue the sensor without running it. Two writes before the pass still give
    // one run.
    c.change(holder, master);
    EXPECT_EQ(runs.count, 0);
    EXPECT_TRUE(sensor.isScheduled());
    drain();
    EXPECT_EQ(runs.count, 1);
    // A delayed run is not told what caused it.
    EXPECT_EQ(runs.triggerField, nullptr);
    // Breaks the connection before the next case. Should this notify the sensor, the detach that
    // follows cancels the run.
    holder->width.disconnect();
    sensor.detach();
  }
}

TEST_F(FieldSensors, OtherFieldsAndSwitchedOffNotificationLeaveItAlone)
{
  sensor.attach(&holder->width);
  holder->count.setValue(5);
  // Notification is switched off first on the field and then on its container; either one alone
  // must keep the sensor from being scheduled.
  holder->width.enableNotify(FALSE);
  holder->width.setValue(3.0f);
  holder->width.enableNotify(TRUE);
  holder->enableNotify(FALSE);
  holder->width.setValue(4.0f);
  holder->enableNotify(TRUE);
  EXPECT_FALSE(sensor.isScheduled());
  drain();
  EXPECT_EQ(runs.count, 0);
}

TEST_F(FieldSensors, EngineOutputChangesReachASensorOnTheSlave)
{
  Doubler::initClass();
  Doubler * engine = new Doubler;
  engine->ref();
  ASSERT_TRUE(holder->width.connectFrom(&engine->out));
  // Attached after connecting, so the connection itself does not count as a change.
  sensor.attach(&holder->width);
  engine->in.setValue(1.5f);
  drain();
  EXPECT_EQ(runs.count, 1);
  EXPECT_EQ(runs.width, 3.0f);
  // Ends the connection before the engine is released.
  holder->width.disconnect();
  engine->unref();
}

TEST_F(FieldSensors, DetachingCancelsAPendingRunAndWritesWhileDetachedScheduleNothing)
{
  sensor.attach(&holder->width);
  holder->width.setValue(1.0f);
  ASSERT_TRUE(sensor.isScheduled());
  sensor.detach();
  EXPECT_FALSE(sensor.isScheduled());
  EXPECT_EQ(sensor.getAttachedField(), nullptr);
  holder->width.setValue(2.0f);
  EXPECT_FALSE(sensor.isScheduled());
  drain();
  EXPECT_EQ(runs.count, 0);
}

TEST_F(FieldSensors, AttachingElsewhereLeavesTheOldField)
{
  sensor.attach(&holder->width);
  // Attaching to a second field drops the first without a detach() in between, as the ignored
  // write to width shows.
  sensor.attach(&holder->count);
  EXPECT_EQ(sensor.getAttachedField(), &holder->count);
  holder->width.setValue(1.0f);
  EXPECT_FALSE(sensor.isScheduled());
  holder->count.setValue(1);
  drain();
  EXPECT_EQ(runs.count, 1);
}

TEST_F(FieldSensors, AttachingNullPostsAnErrorAndKeepsTheField)
{
  sensor.attach(&holder->width);
  DebugErrorCapture errors;
  // The refused call leaves the earlier attachment in force instead of acting as a detach.
  sensor.attach(nullptr);
  EXPECT_TRUE(errors.onlyFrom("SoFieldSensor::attach")) << errors.describe();
  EXPECT_EQ(sensor.getAttachedField(), &holder->width);
}

TEST_F(FieldSensors, PriorityZeroRunsInsideTheChangeWithTheValueStored)
{
  sensor.setPriority(0);
  sensor.attach(&holder->width);
  // The callback runs before setValue returns, and it must already read 6 from the field.
  holder->width.setValue(6.0f);
  EXPECT_EQ(runs.count, 1);
  EXPECT_EQ(runs.width, 6.0f);
  EXPECT_EQ(runs.triggerField, &holder->width);
  EXPECT_FALSE(sensor.isScheduled());
  // The cause is told only to the callback.
  EXPECT_EQ(sensor.getTriggerField(), nullptr);
  // Through a connection the sensor's own field is the one that changed last.
  holder->width.connectFrom(&master->width, TRUE);
  master->width.setValue(8.0f);
  EXPECT_EQ(runs.count, 2);
  EXPECT_EQ(runs.width, 8.0f);
  EXPECT_EQ(runs.triggerField, &holder->width);
  holder->width.disconnect();
  // An explicit schedule has no cause.
  sensor.schedule();
  EXPECT_EQ(runs.count, 3);
  EXPECT_EQ(runs.triggerField, nullptr);
}

TEST_F(FieldSensors, APriorityZeroCallbackChangingItsFieldRunsNestedAndKeepsItsCause)
{
  sensor.setPriority(0);
  sensor.attach(&holder->width);
  std::vector<SoField *> causeAfterNestedRun;
  runs.then = [&](SoFieldSensor * s) {
    // The guard limits the action to the first run. Its write of 10 starts a nested second run,
    // which would otherwise write again without end. Back in the outer run, the trigger field must
    // still be the width and not have been cleared by the nested one.
    if (runs.count == 1) {
      holder->width.setValue(10.0f);
      causeAfterNestedRun.push_back(s->getTriggerField());
    }
  };
  holder->width.setValue(1.0f);
  EXPECT_EQ(runs.count, 2);
  EXPECT_EQ(holder->width.getValue(), 10.0f);
  EXPECT_EQ(causeAfterNestedRun, std::vector<SoField *>{&holder->width});
}

TEST_F(FieldSensors, ASensorMayDeleteItselfInItsCallback)
{
  // Priority 0 deletes the sensor while the field is still notifying, and 100 while the queue is
  // being processed, so both paths have to cope with it.
  for (uint32_t priority : {0u, 100u}) {
    SCOPED_TRACE(priority);
    SoFieldSensor * own = new SoFieldSensor;
    Runs ownRuns;
    ownRuns.watch(*own, holder);
    // The function belongs to ownRuns and not to the sensor, so it survives the deletion it
    // performs.
    ownRuns.then = [](SoFieldSensor * s) { delete s; };
    own->setPriority(priority);
    own->attach(&holder->width);
    holder->width.setValue(2.0f);
    drain();
    EXPECT_EQ(ownRuns.count, 1);
    // A second write shows that the deleted sensor is no longer on the field's list.
    holder->width.setValue(3.0f);
    drain();
    EXPECT_EQ(ownRuns.count, 1);
  }
}

TEST_F(FieldSensors, DeletingAScheduledSensorUnschedulesAndDetachesIt)
{
  SoFieldSensor * doomed = new SoFieldSensor;
  Runs doomedRuns;
  doomedRuns.watch(*doomed, holder);
  doomed->attach(&holder->width);
  holder->width.setValue(1.0f);
  // Makes sure there is a pending run for the deletion to cancel.
  ASSERT_TRUE(manager->isDelaySensorPending());
  delete doomed;
  EXPECT_FALSE(manager->isDelaySensorPending());
  // The queue must stay empty after this write too, which shows that the deletion also ended the
  // attachment.
  holder->width.setValue(2.0f);
  EXPECT_FALSE(manager->isDelaySensorPending());
  EXPECT_EQ(doomedRuns.count, 0);
}

// What the delete callback of a sensor whose field's container goes away
// saw and did.
struct Dying {
  int calls = 0;
  SoField * attachedInCallback = nullptr;
  std::function<void(SoFieldSensor *)> then;

  static void callback(void * data, SoSensor * sensor)
  {
    Dying * dying = static_cast<Dying *>(data);
    SoFieldSensor * fieldSensor = static_cast<SoFieldSensor *>(sensor);
    ++dying->calls;
    // Read before the action runs, because the action may attach the sensor elsewhere or delete
    // it.
    dying->attachedInCallback = fieldSensor->getAttachedField();
    if (dying->then) dying->then(fieldSensor);
  }
};

TEST_F(FieldSensors, DestroyingTheContainerCallsTheDeleteCallbackThenDetaches)
{
  TestContainer * doomed = new TestContainer;
  doomed->ref();
  Dying dying;
  sensor.setDeleteCallback(&Dying::callback, &dying);
  sensor.attach(&doomed->width);
  // Leaves a run pending, so that the container dies while the sensor is still queued.
  doomed->width.setValue(1.0f);
  ASSERT_TRUE(sensor.isScheduled());
  // Drops the one reference and destroys the container. The delete callback still finds the old
  // field attached; the sensor is detached afterwards.
  doomed->unref();
  EXPECT_EQ(dying.calls, 1);
  EXPECT_EQ(dying.attachedInCallback, &doomed->width);
  EXPECT_EQ(sensor.getAttachedField(), nullptr);
  // The pending run would find its field gone.
  EXPECT_FALSE(sensor.isScheduled());
  drain();
  EXPECT_EQ(runs.count, 0);
}

TEST_F(FieldSensors, TheDeleteCallbackMayAttachElsewhereOrDeleteTheSensor)
{
  // Attached elsewhere, the sensor stays with its new field.
  {
    TestContainer * doomed = new TestContainer;
    doomed->ref();
    Dying dying;
    // The detaching that follows the callback must notice the new field and leave it alone.
    dying.then = [this](SoFieldSensor * s) { s->attach(&holder->count); };
    sensor.setDeleteCallback(&Dying::callback, &dying);
    sensor.attach(&doomed->width);
    doomed->unref();
    EXPECT_EQ(sensor.getAttachedField(), &holder->count);
    holder->count.setValue(2);
    drain();
    EXPECT_EQ(runs.count, 1);
    // The fixture's sensor outlives this block, but dying does not, so the callback must not keep
    // pointing to it.
    sensor.setDeleteCallback(nullptr);
  }
  // Deleted, it is gone from the dying field and from the queue.
  {
    TestContainer * doomed = new TestContainer;
    doomed->ref();
    SoFieldSensor * own = new SoFieldSensor;
    Dying dying;
    dying.then = [](SoFieldSensor * s) { delete s; };
    own->setDeleteCallback(&Dying::callback, &dying);
    own->attach(&doomed->width);
    // Queues the sensor as well, so deleting it in the callback has to clear both its attachment
    // and its pending run.
    doomed->width.setValue(1.0f);
    doomed->unref();
    EXPECT_EQ(dying.calls, 1);
    EXPECT_FALSE(manager->isDelaySensorPending());
  }
}

TEST_F(FieldSensors, AStandaloneFieldDyingTellsItsSensor)
{
  Dying dying;
  sensor.setDeleteCallback(&Dying::callback, &dying);
  {
    // This field belongs to no container, so its own destruction at the end of the block has to
    // inform the sensor.
    SoSFFloat alone;
    sensor.attach(&alone);
    alone.setValue(1.0f);
  }
  EXPECT_EQ(dying.calls, 1);
  EXPECT_EQ(sensor.getAttachedField(), nullptr);
  EXPECT_FALSE(sensor.isScheduled());
}

TEST_F(FieldSensors, ANodeFieldHearsChangesInsideTheNodeItHolds)
{
  initTestNodes();
  SampleNode * owner = new SampleNode;
  owner->ref();
  SampleNode * held = new SampleNode;
  SampleNode * deeper = new SampleNode;
  // Builds a chain: the owner's field holds one node, whose own field holds another. The fields
  // keep references, so releasing the owner at the end releases the nodes below it.
  owner->node.setValue(held);
  held->node.setValue(deeper);
  SoFieldSensor onNodeField;
  Runs nodeFieldRuns;
  nodeFieldRuns.watch(onNodeField, holder);
  // Attached once the chain is complete, so building it adds no runs.
  onNodeField.attach(&owner->node);
  // A change one level down gives the first run and a touch two levels down the second. A write to
  // another field of the owner leaves the count at 2, since it does not pass through the watched
  // field.
  held->f.setValue(1.0f);
  drain();
  EXPECT_EQ(nodeFieldRuns.count, 1);
  deeper->touch();
  drain();
  EXPECT_EQ(nodeFieldRuns.count, 2);
  owner->f.setValue(1.0f);
  drain();
  EXPECT_EQ(nodeFieldRuns.count, 2);
  owner->unref();
}

} // namespace field_sensor_test
