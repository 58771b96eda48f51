/*
 * Checks how a path behaves when it runs through a node whose children are not public. The fixture
 * builds one path from the root to a leaf inside the holder; the tests then compare its public and
 * full views, and apply an action to it.
 */
#include <Inventor/SoFullPath.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoSubNode.h>

#include "TraversalTestSupport.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

// root ─ holder ─ part (group) ─ before, leaf
class HiddenChildren : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Both sets of types must be registered before any of their nodes is made.
    initTraversalTestNodes();
    initTestNodes();
    holder = new PartHolder;
    leaf = trace("leaf");
    holder->parts->append(named<SoGroup>("part", {trace("before"), leaf}));
    root = named<SoGroup>("root", {trace("left"), holder});
    root->ref();
    // Child 1 of root is the holder, its child 0 is the part, and child 1 of that is the leaf:
    // four nodes with the root.
    path = pathOf(root, {1, 0, 1});
    path->ref();
  }
  void TearDown() override
  {
    path->unref();
    root->unref();
  }

  SoGroup * root = nullptr;
  PartHolder * holder = nullptr;
  TraceNode * leaf = nullptr;
  SoPath * path = nullptr;
};

TEST_F(HiddenChildren, ThePublicPathEndsAtTheHolderAndTheFullPathGoesOn)
{
  EXPECT_EQ(path->getLength(), 2);
  EXPECT_EQ(path->getTail(), holder);
  EXPECT_EQ(path->getNodeFromTail(0), holder);
  EXPECT_EQ(path->getIndexFromTail(0), 1);
  EXPECT_EQ(path->getFullLength(), 4);

  // The cast gives another view of the same path object, not a copy, so only the reported end
  // differs.
  const SoFullPath * full = (const SoFullPath *) path;
  EXPECT_EQ(full->getLength(), 4);
  EXPECT_EQ(full->getTail(), leaf);
  EXPECT_EQ(full->getIndexFromTail(0), 1);
  EXPECT_EQ(path->getNode(3), leaf);

  // Copies, comparisons and pops work on the whole chain.
  SoPath * copy = path->copy();
  copy->ref();
  EXPECT_EQ(copy->getFullLength(), 4);
  EXPECT_TRUE(*copy == *path);
  // Removes the hidden leaf: the full length drops from 4 to 3, while the public length stays 2
  // because the holder is still in the chain.
  copy->pop();
  EXPECT_EQ(copy->getFullLength(), 3);
  EXPECT_EQ(copy->getLength(), 2);
  EXPECT_FALSE(*copy == *path);
  copy->unref();

  // A path that ends at the holder is all public.
  SoPath * toHolder = pathOf(root, {1});
  toHolder->ref();
  EXPECT_EQ(toHolder->getLength(), 2);
  EXPECT_EQ(toHolder->getTail(), holder);
  toHolder->unref();
}

TEST_F(HiddenChildren, ATraversalFollowsThePathIntoTheHiddenChildren)
{
  SoCallbackAction action;
  traversalLog().clear();
  action.apply(path);
  // "left" and "before" lie beside the path and log O; the leaf is its tail and logs B. The
  // "before" entry shows that siblings inside the holder are visited as well.
  EXPECT_EQ(traversalLog(), (Log{"left:O", "before:O", "leaf:B"}));
}

} // namespace
