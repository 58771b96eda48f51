/*
 * Copies small scene graphs and engines and checks which objects are duplicated and which stay
 * shared. Nodes used in several places must map to one copy, and connections are followed only
 * when the copy is asked to include them. Inside the graph they then lead from copy to copy, while
 * masters outside it are kept. Engines are copied when something in the graph feeds them, directly
 * or through other engines. The tests tell copies from originals by comparing pointers, then
 * change one side and read the other.
 */
#include <Inventor/engines/SoEngineOutput.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/TestNodes.h"

#include <gtest/gtest.h>

namespace {

// root { shared  inner { shared }  holder (node -> shared, f <- source.f) }
// with source outside the graph.
class CopyFixture : public ::testing::Test {
protected:
  // The graph has one example of each case a copy must settle: a node used three times, a
  // connection within the graph and one from outside it.
  void SetUp() override
  {
    initTestNodes();
    root = new SoSeparator;
    root->ref();
    root->setName("root");
    shared = new SampleNode;
    shared->setName("shared");
    shared->f.setValue(1.5f);
    inner = new SoGroup;
    holder = new SampleNode;
    root->addChild(shared);
    root->addChild(inner);
    inner->addChild(shared);
    root->addChild(holder);
    holder->node.setValue(shared);
    holder->i.connectFrom(&shared->i);
    outside = new SampleNode;
    // No graph holds this node, so the fixture needs a reference of its own.
    outside->ref();
    holder->f.connectFrom(&outside->f);
    // One field is set and boundingBoxCaching is left alone, so the copy can be checked for both
    // the value and the default flag.
    root->renderCaching.setValue(SoSeparator::OFF);
  }
  void TearDown() override
  {
    // Root goes first and takes holder, with its connection to the outside node, along.
    root->unref();
    outside->unref();
  }

  SoSeparator * root = nullptr;
  SampleNode * shared = nullptr;
  SoGroup * inner = nullptr;
  SampleNode * holder = nullptr;
  SampleNode * outside = nullptr;
};

TEST_F(CopyFixture, CopiesDeeplyKeepingSharingAndNames)
{
  SoSeparator * copy = static_cast<SoSeparator *>(root->copy());
  ASSERT_NE(copy, nullptr);
  // The copy comes back without a reference, so the caller must take one before using it further.
  EXPECT_EQ(copy->getRefCount(), 0);
  copy->ref();
  ASSERT_EQ(copy->getNumChildren(), 3);
  SampleNode * copiedShared = static_cast<SampleNode *>(copy->getChild(0));
  const SoGroup * copiedInner = static_cast<const SoGroup *>(copy->getChild(1));
  const SampleNode * copiedHolder = static_cast<const SampleNode *>(copy->getChild(2));
  EXPECT_NE(copiedShared, shared);
  EXPECT_NE(copiedInner, inner);
  // The child of the inner group and the node field must both lead to the very object found as
  // child 0; equal contents would not be enough.
  EXPECT_EQ(copiedInner->getChild(0), copiedShared);
  EXPECT_EQ(copiedHolder->node.getValue(), copiedShared);
  EXPECT_EQ(copy->getName(), SbName("root"));
  EXPECT_EQ(copiedShared->getName(), SbName("shared"));
  EXPECT_EQ(copiedShared->f.getValue(), 1.5f);
  EXPECT_EQ(copy->renderCaching.getValue(), SoSeparator::OFF);
  EXPECT_TRUE(copy->boundingBoxCaching.isDefault());
  // Without copyConnections no connection comes along.
  EXPECT_FALSE(copiedHolder->f.isConnected());
  EXPECT_FALSE(copiedHolder->i.isConnected());

  copiedShared->f.setValue(8.0f);
  EXPECT_EQ(shared->f.getValue(), 1.5f);
  copy->unref();
  // The three are root, inner and the node field of holder. A fourth would be a reference left
  // behind by the copy.
  EXPECT_EQ(shared->getRefCount(), 3);
}

TEST_F(CopyFixture, CopiedConnectionsJoinCopiesInsideAndKeepMastersOutside)
{
  SoSeparator * copy = static_cast<SoSeparator *>(root->copy(TRUE));
  copy->ref();
  SampleNode * copiedShared = static_cast<SampleNode *>(copy->getChild(0));
  SampleNode * copiedHolder = static_cast<SampleNode *>(copy->getChild(2));
  SoField * master = nullptr;
  ASSERT_TRUE(copiedHolder->i.getConnectedField(master));
  // The master of i lies within the copied graph, so the connection moves to its copy; the master
  // of f does not, so the copy listens to the original node.
  EXPECT_EQ(master, &copiedShared->i);
  ASSERT_TRUE(copiedHolder->f.getConnectedField(master));
  EXPECT_EQ(master, &outside->f);

  // The value flows inside the copy alone: the original holder still follows the original shared
  // node.
  copiedShared->i.setValue(12);
  EXPECT_EQ(copiedHolder->i.getValue(), 12);
  EXPECT_NE(holder->i.getValue(), 12);
  outside->f.setValue(4.0f);
  EXPECT_EQ(copiedHolder->f.getValue(), 4.0f);
  copy->unref();
}

// root { source  sink (f <- adder.sum) }, adder.a <- source.f, adder.b = 10:
// an engine fed from the graph and feeding it.
class EngineCopyFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestNodes();
    root = new SoSeparator;
    root->ref();
    source = new SampleNode;
    sink = new SampleNode;
    root->addChild(source);
    root->addChild(sink);
    adder = new SampleAdder;
    adder->ref();
    adder->a.connectFrom(&source->f);
    adder->b.setValue(10.0f);
    // The adder yields a + b, so sink->f reads 1 + 10 = 11 once it is connected.
    source->f.setValue(1.0f);
    sink->f.connectFrom(adder->getOutput("sum"));
  }
  void TearDown() override
  {
    // A test may release these early and set them to null, so both are checked.
    if (adder) adder->unref();
    if (root) root->unref();
  }

  // Goes from a field to the engine output feeding it and on to the engine that owns the output.
  // It gives null for a field without an engine. The cast is unchecked, so the engine has to be a
  // SampleAdder.
  static SampleAdder * feedingEngine(const SoSFFloat & field)
  {
    SoEngineOutput * output = nullptr;
    if (!field.getConnectedEngine(output) || !output) return nullptr;
    return static_cast<SampleAdder *>(output->getContainer());
  }

  SoSeparator * root = nullptr;
  SampleNode * source = nullptr;
  SampleNode * sink = nullptr;
  SampleAdder * adder = nullptr;
};

TEST_F(EngineCopyFixture, ACopyWithConnectionsRunsOnCopiesOfItsEngines)
{
  SoSeparator * copy = static_cast<SoSeparator *>(root->copy(TRUE));
  copy->ref();
  SampleNode * copiedSource = static_cast<SampleNode *>(copy->getChild(0));
  SampleNode * copiedSink = static_cast<SampleNode *>(copy->getChild(1));
  SampleAdder * copiedAdder = feedingEngine(copiedSink->f);
  ASSERT_NE(copiedAdder, nullptr);
  EXPECT_NE(copiedAdder, adder);
  EXPECT_EQ(copiedAdder->b.getValue(), 10.0f);
  SoField * master = nullptr;
  ASSERT_TRUE(copiedAdder->a.getConnectedField(master));
  EXPECT_EQ(master, &copiedSource->f);
  // The copied adder works from the copied source, and both values came along: 1 + 10 = 11.
  EXPECT_EQ(copiedSink->f.getValue(), 11.0f);

  // Each graph runs on its own engine.
  copiedSource->f.setValue(5.0f);
  // Only the copied side moves: 5 + 10 = 15, while the original stays at 11 until its own source
  // changes and gives 2 + 10 = 12.
  EXPECT_EQ(copiedSink->f.getValue(), 15.0f);
  EXPECT_EQ(sink->f.getValue(), 11.0f);
  source->f.setValue(2.0f);
  EXPECT_EQ(sink->f.getValue(), 12.0f);
  EXPECT_EQ(copiedSink->f.getValue(), 15.0f);
  // Both input values are now the copy's own: 5 + 20 = 25.
  copiedAdder->b.setValue(20.0f);
  EXPECT_EQ(copiedSink->f.getValue(), 25.0f);
  EXPECT_EQ(sink->f.getValue(), 12.0f);

  // The copy alone keeps its engine alive.
  root->unref();
  // Null tells TearDown() that the reference has already been given up.
  root = nullptr;
  adder->unref();
  adder = nullptr;
  copiedSource->f.setValue(7.0f);
  // With the original graph and adder released, the copied engine still computes 7 + 20 = 27.
  EXPECT_EQ(copiedSink->f.getValue(), 27.0f);
  copy->unref();
}

TEST_F(EngineCopyFixture, EnginesFedFromTheGraphThroughOthersAreCopiedAndOthersShared)
{
  // A second adder reads the first; a third reads only a node outside the graph.
  SampleAdder * second = new SampleAdder;
  // The test takes no reference to this engine; the connection from chained->f below is what keeps
  // it.
  second->a.connectFrom(adder->getOutput("sum"));
  second->b.setValue(100.0f);
  SampleNode * chained = new SampleNode;
  chained->f.connectFrom(second->getOutput("sum"));
  root->addChild(chained);
  SampleNode * outside = new SampleNode;
  outside->ref();
  outside->f.setValue(3.0f);
  SampleAdder * foreign = new SampleAdder;
  foreign->a.connectFrom(&outside->f);
  SampleNode * fed = new SampleNode;
  fed->f.connectFrom(foreign->getOutput("sum"));
  root->addChild(fed);

  SoSeparator * copy = static_cast<SoSeparator *>(root->copy(TRUE));
  copy->ref();
  SampleNode * copiedSource = static_cast<SampleNode *>(copy->getChild(0));
  SampleNode * copiedSink = static_cast<SampleNode *>(copy->getChild(1));
  SampleNode * copiedChained = static_cast<SampleNode *>(copy->getChild(2));
  SampleNode * copiedFed = static_cast<SampleNode *>(copy->getChild(3));
  SampleAdder * copiedSecond = feedingEngine(copiedChained->f);
  ASSERT_NE(copiedSecond, nullptr);
  EXPECT_NE(copiedSecond, second);
  // The sink and the second adder share the one copy of the first.
  SoEngineOutput * fromFirst = nullptr;
  ASSERT_TRUE(copiedSecond->a.getConnectedEngine(fromFirst));
  // Two separate copies of the first adder would give the same sums, so the engines themselves are
  // compared.
  EXPECT_EQ(fromFirst->getContainer(), feedingEngine(copiedSink->f));
  copiedSource->f.setValue(5.0f);
  // The change passes through both copied adders: 5 + 10 = 15, then 15 + 100 = 115. The original
  // chain still has 1 + 10 + 100 = 111.
  EXPECT_EQ(copiedChained->f.getValue(), 115.0f);
  EXPECT_EQ(chained->f.getValue(), 111.0f);
  // Nothing of the graph feeds the third adder: both graphs share it.
  EXPECT_EQ(feedingEngine(copiedFed->f), foreign);
  outside->f.setValue(4.0f);
  // The b input of this adder was not set, and the sum equals outside->f in both graphs.
  EXPECT_EQ(copiedFed->f.getValue(), 4.0f);
  EXPECT_EQ(fed->f.getValue(), 4.0f);

  // Without connections the copy holds the values alone.
  SoSeparator * plain = static_cast<SoSeparator *>(root->copy(FALSE));
  plain->ref();
  const SampleNode * plainSink = static_cast<const SampleNode *>(plain->getChild(1));
  EXPECT_FALSE(plainSink->f.isConnected());
  // The plain copy keeps the last computed value, 11, as an ordinary field value.
  EXPECT_EQ(plainSink->f.getValue(), sink->f.getValue());
  plain->unref();
  copy->unref();
  outside->unref();
}

TEST_F(EngineCopyFixture, AnEngineCopyKeepsItsInputsAndTheirMasters)
{
  SampleAdder * copied = static_cast<SampleAdder *>(adder->copy());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->getRefCount(), 0);
  copied->ref();
  EXPECT_EQ(copied->getTypeId(), SampleAdder::getClassTypeId());
  EXPECT_EQ(copied->b.getValue(), 10.0f);
  SoField * master = nullptr;
  ASSERT_TRUE(copied->a.getConnectedField(master));
  // Copied on its own, the engine has no copied source to turn to, so it goes on reading the
  // original one.
  EXPECT_EQ(master, &source->f);
  // The copy feeds nothing; the original's slaves stay with the original.
  EXPECT_EQ(copied->getOutput("sum")->getNumConnections(), 0);
  EXPECT_EQ(feedingEngine(sink->f), adder);
  SampleNode * reader = new SampleNode;
  reader->ref();
  reader->f.connectFrom(copied->getOutput("sum"));
  source->f.setValue(4.0f);
  // The copy follows the shared source, 4 + 10 = 14. Its b is separate: setting it to 0 gives 4
  // here and leaves the sink at 14.
  EXPECT_EQ(reader->f.getValue(), 14.0f);
  copied->b.setValue(0.0f);
  EXPECT_EQ(reader->f.getValue(), 4.0f);
  EXPECT_EQ(sink->f.getValue(), 14.0f);
  reader->unref();
  copied->unref();
}

} // namespace
