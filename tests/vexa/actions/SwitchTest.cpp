/*
 * Checks which children a switch node traverses, first by its own choice and then along one path
 * or several. The fixture builds a switch over three trace leaves, c0 to c2, and the tests compare
 * the "name:code" entries that those leaves write during an action. That log is shared by the
 * whole process, so it has to be cleared before each traversal whose result is read: visit() does
 * so itself, while tests that apply an action to paths clear it by hand.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoSwitch.h>

#include "TraversalTestSupport.h"
#include "support/DebugErrorCapture.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

class SwitchTraversal : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTraversalTestNodes();
    sw = named<SoSwitch>("sw", {trace("c0"), trace("c1"), trace("c2")});
    // This reference outlives any root group a test puts above the switch, so unreferencing that
    // root leaves sw valid until TearDown.
    sw->ref();
  }
  void TearDown() override { sw->unref(); }

  // Returns a copy of the log, holding just the visits of this one traversal from root without a
  // path, hence the code N.
  Log visit(SoNode * root)
  {
    traversalLog().clear();
    SoCallbackAction action;
    action.apply(root);
    return traversalLog();
  }

  SoSwitch * sw = nullptr;
};

TEST_F(SwitchTraversal, WhichChildChoosesNoneOneOrAll)
{
  struct Case {
    int32_t which;
    Log visited;
    int warnings;
  };
  const Case cases[] = {
      {SO_SWITCH_NONE, {}, 0},
      {1, {"c1:N"}, 0},
      {SO_SWITCH_ALL, {"c0:N", "c1:N", "c2:N"}, 0},
      // Nothing encloses it to inherit from.
      {SO_SWITCH_INHERIT, {}, 0},
      {3, {}, 1},
      {-7, {}, 1},
  };
  EXPECT_EQ(sw->whichChild.getValue(), SO_SWITCH_NONE);
  for (const Case & c : cases) {
    SCOPED_TRACE(c.which);
    // Set before the capture exists, so the warnings counted are those of the traversal, one for
    // each index that is neither a child nor a special value.
    sw->whichChild = c.which;
    DebugErrorCapture errors;
    EXPECT_EQ(visit(sw), c.visited);
    EXPECT_EQ(errors.count(), c.warnings) << errors.describe();
    if (c.warnings) {
      EXPECT_EQ(errors.messages()[0].source, "SoSwitch::doAction");
    }
    // Every child stays a child.
    EXPECT_EQ(sw->getChildren()->getLength(), 3);
  }
}

TEST_F(SwitchTraversal, InheritTakesTheChoiceOfTheEnclosingSwitch)
{
  SoSwitch * inner = named<SoSwitch>("inner", {trace("i0"), trace("i1"), trace("i2")});
  inner->whichChild = SO_SWITCH_INHERIT;
  SoSwitch * outer = named<SoSwitch>("outer", {trace("o0"), trace("o1"), inner});
  outer->ref();
  // Child 2 of outer is inner itself, which makes the inherited number 2 pick i2.
  outer->whichChild = 2;
  // The outer switch chose child 2: the inner switch, inheriting, does too.
  EXPECT_EQ(visit(outer), (Log{"i2:N"}));
  outer->whichChild = SO_SWITCH_ALL;
  EXPECT_EQ(visit(outer), (Log{"o0:N", "o1:N", "i0:N", "i1:N", "i2:N"}));
  outer->unref();
}

TEST_F(SwitchTraversal, OnAPathTheSwitchFollowsThePathChild)
{
  SoGroup * root = named<SoGroup>("root", {sw});
  root->ref();
  sw->whichChild = 0;
  // From root, index 0 leads to sw and index 2 to c2. whichChild names c0 instead, which shows
  // that the path wins over the field.
  SoPath * path = pathOf(root, {0, 2});
  path->ref();
  SoCallbackAction action;
  traversalLog().clear();
  action.apply(path);
  EXPECT_EQ(traversalLog(), (Log{"c2:B"}));

  // Choosing all, the children left of the path are traversed beside it.
  sw->whichChild = SO_SWITCH_ALL;
  traversalLog().clear();
  action.apply(path);
  // c0 and c1 carry O for off path. They are leaves that affect the state, as trace() makes them
  // by default.
  EXPECT_EQ(traversalLog(), (Log{"c0:O", "c1:O", "c2:B"}));
  path->unref();
  root->unref();
}

TEST_F(SwitchTraversal, OnPathsTheSwitchFollowsItsPathChildrenWhereEditsMoveThem)
{
  SoGroup * root = named<SoGroup>("root", {sw});
  root->ref();
  SoSwitch * held = sw;
  // c0, on the first path, removes c1: the second path's child moves from
  // index 2 to 1.
  static_cast<TraceNode *>(sw->getChild(0))->hook = [held](SoAction *) {
    // The count guard lets the removal happen once; a second visit to c0 would otherwise take away
    // another child.
    if (held->getNumChildren() == 3) held->removeChild(1);
  };
  SoPathList paths;
  paths.append(pathOf(root, {0, 0}));
  paths.append(pathOf(root, {0, 2}));
  SoCallbackAction action;
  DebugErrorCapture errors;
  traversalLog().clear();
  // whichChild is still SO_SWITCH_NONE here, so these visits come from the paths alone.
  action.apply(paths);
  EXPECT_EQ(traversalLog(), (Log{"c0:B", "c2:B"}));
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  // Index 0 of a path belongs to its head, so index 2 is the position of c2 below sw.
  EXPECT_EQ(paths[1]->getIndex(2), 1);
  root->unref();
}

TEST_F(SwitchTraversal, OnAPathAChildInsertedBeforeThePathChildLeavesItOneVisit)
{
  SoGroup * root = named<SoGroup>("root", {sw});
  root->ref();
  SoSwitch * held = sw;
  // c1, on the path, inserts a node before itself: its path index moves
  // from 1 to 2, and it must not be met again there.
  static_cast<TraceNode *>(sw->getChild(1))->hook = [held](SoAction *) {
    // The guard keeps a repeated visit from inserting a further node.
    if (held->getNumChildren() == 3) held->insertChild(trace("new"), 0);
  };
  SoPath * path = pathOf(root, {0, 1});
  path->ref();
  SoCallbackAction action;
  traversalLog().clear();
  action.apply(path);
  // A leaf logs before it runs its hook, so meeting c1 again at index 2 would show as a second
  // "c1:B".
  EXPECT_EQ(traversalLog(), (Log{"c1:B"}));
  EXPECT_EQ(path->getIndex(2), 2);
  path->unref();
  root->unref();
}

TEST_F(SwitchTraversal, SearchingAllAndWritingSeeEveryChild)
{
  SoSearchAction search;
  search.setName("c2");
  search.apply(sw);
  // With whichChild at SO_SWITCH_NONE an ordinary search enters no child and finds nothing.
  EXPECT_EQ(search.getPath(), nullptr);
  search.setSearchingAll(TRUE);
  search.apply(sw);
  ASSERT_NE(search.getPath(), nullptr);
  EXPECT_EQ(search.getPath()->getTail()->getName(), SbName("c2"));

  // Writing must keep the unchosen children too, or a saved scene would lose them.
  const std::string text = writeScene(sw);
  for (const char * child : {"c0", "c1", "c2"}) EXPECT_NE(text.find(child), std::string::npos) << text;
}

} // namespace
