/*
 * Copies a small scene graph and checks which parts of the copy are new and which still point
 * outside it. The graph holds one node through two parents and a node field, and has one field
 * connection within it and one from a node outside, so that sharing and both kinds of connection
 * can be told apart. Each test copies it once, with or without connections, and compares pointers,
 * values and reference counts.
 */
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
    // This connection has both ends inside the graph; the one to outside->f below crosses its
    // border.
    holder->i.connectFrom(&shared->i);
    outside = new SampleNode;
    // No parent holds this node, so the fixture needs its own reference to keep it alive.
    outside->ref();
    holder->f.connectFrom(&outside->f);
    root->renderCaching.setValue(SoSeparator::OFF);
  }
  void TearDown() override
  {
    // Releasing root first ends holder and its connection while the master field still exists.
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
  // The copy comes back unreferenced, so the caller must ref() it before anything can release it.
  EXPECT_EQ(copy->getRefCount(), 0);
  copy->ref();
  ASSERT_EQ(copy->getNumChildren(), 3);
  SampleNode * copiedShared = static_cast<SampleNode *>(copy->getChild(0));
  const SoGroup * copiedInner = static_cast<const SoGroup *>(copy->getChild(1));
  const SampleNode * copiedHolder = static_cast<const SampleNode *>(copy->getChild(2));
  EXPECT_NE(copiedShared, shared);
  EXPECT_NE(copiedInner, inner);
  // A node met twice is copied once: both parents and the node field lead to the same new node.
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
  // Root, inner and holder->node make three. A higher count would mean the deleted copy had kept a
  // reference to the original.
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
  // The master was copied as well, so the connection moves to its copy. No copy of outside exists,
  // so that connection keeps the original master.
  EXPECT_EQ(master, &copiedShared->i);
  ASSERT_TRUE(copiedHolder->f.getConnectedField(master));
  EXPECT_EQ(master, &outside->f);

  copiedShared->i.setValue(12);
  EXPECT_EQ(copiedHolder->i.getValue(), 12);
  // The original holder still follows the original shared node, which did not change.
  EXPECT_NE(holder->i.getValue(), 12);
  outside->f.setValue(4.0f);
  EXPECT_EQ(copiedHolder->f.getValue(), 4.0f);
  copy->unref();
}

} // namespace
