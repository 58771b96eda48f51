/*
 * Checks what a search action finds by type, name and node, which paths it keeps for each
 * interest, and how much of the graph it visits. The fixture's graph has two nodes of one name and
 * a leaf under a switch that chooses nothing. Results are compared by the names of the path tails,
 * and by node pointer where the names are not enough. The traversal log shows where a search
 * stopped, and reference counts show when it lets its paths go.
 */
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoSwitch.h>

#include "TraversalTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tail names of paths, or "-" for none.
std::string
tailName(const SoPath * path)
{
  return path ? path->getTail()->getName().getString() : "-";
}

std::vector<std::string>
tailNames(const SoPathList & paths)
{
  std::vector<std::string> names;
  for (int i = 0; i < paths.getLength(); ++i) names.push_back(tailName(paths[i]));
  return names;
}

// root
//  ├ t1 (trace)
//  ├ sep (separator) ─ t2 (trace, named "twin")
//  ├ grp (group) ─ t3 (trace, named "twin"), sub (separator) ─ t4
//  └ off (switch, NONE) ─ t5
class Search : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTraversalTestNodes();
    // Both leaves carry one name, so a search by name matches two nodes while a search by node
    // matches one.
    twin2 = trace("twin");
    twin3 = trace("twin");
    root = named<SoGroup>("root", {trace("t1"), named<SoSeparator>("sep", {twin2}),
                                   named<SoGroup>("grp", {twin3, named<SoSeparator>("sub", {trace("t4")})}),
                                   named<SoSwitch>("off", {trace("t5")})});
    root->ref();
  }
  void TearDown() override { root->unref(); }

  SoGroup * root = nullptr;
  TraceNode * twin2 = nullptr;
  TraceNode * twin3 = nullptr;
};

TEST_F(Search, TypeNameAndNodeWithEachInterest)
{
  struct Case {
    const char * what;
    // The lambdas in the table capture nothing and so convert to plain function pointers; the node
    // to look for exists only at run time and comes in as an argument.
    void (*setUp)(SoSearchAction &, SoNode * node);
    SoSearchAction::Interest interest;
    std::vector<std::string> found; // tails, in order
    // TRUE is expected only where a FIRST search met its match. LAST and ALL leave it FALSE even
    // when they hold paths, so it does not tell whether anything was found.
    SbBool isFound;
  };
  const Case cases[] = {
      {"first trace", [](SoSearchAction & s, SoNode *) { s.setType(TraceNode::getClassTypeId()); },
       SoSearchAction::FIRST, {"t1"}, TRUE},
      {"last trace", [](SoSearchAction & s, SoNode *) { s.setType(TraceNode::getClassTypeId()); },
       SoSearchAction::LAST, {"t4"}, FALSE},
      {"all traces", [](SoSearchAction & s, SoNode *) { s.setType(TraceNode::getClassTypeId()); },
       SoSearchAction::ALL, {"t1", "twin", "twin", "t4"}, FALSE},
      {"groups, derived too", [](SoSearchAction & s, SoNode *) { s.setType(SoGroup::getClassTypeId()); },
       SoSearchAction::ALL, {"root", "sep", "grp", "sub", "off"}, FALSE},
      {"exact groups", [](SoSearchAction & s, SoNode *) { s.setType(SoGroup::getClassTypeId(), FALSE); },
       SoSearchAction::ALL, {"root", "grp"}, FALSE},
      {"by name, all", [](SoSearchAction & s, SoNode *) { s.setName("twin"); }, SoSearchAction::ALL,
       {"twin", "twin"}, FALSE},
      {"by name, last", [](SoSearchAction & s, SoNode *) { s.setName("twin"); }, SoSearchAction::LAST,
       {"twin"}, FALSE},
      {"by node", [](SoSearchAction & s, SoNode * node) { s.setNode(node); }, SoSearchAction::FIRST, {"twin"},
       TRUE},
      {"type and name", [](SoSearchAction & s, SoNode *) {
         // The two criteria add up: sep is a separator too but has the wrong name, so only sub
         // passes.
         s.setType(SoSeparator::getClassTypeId());
         s.setName("sub");
       },
       SoSearchAction::FIRST, {"sub"}, TRUE},
      {"nothing matches", [](SoSearchAction & s, SoNode *) { s.setName("nowhere"); }, SoSearchAction::FIRST, {},
       FALSE},
  };
  SoSearchAction search;
  for (const Case & c : cases) {
    SCOPED_TRACE(c.what);
    // One action serves all cases. Without the reset, a name set by one case would still narrow
    // the type search of the next.
    search.reset();
    c.setUp(search, twin3);
    search.setInterest(c.interest);
    search.apply(root);
    EXPECT_EQ(search.isFound(), c.isFound);
    // ALL fills the path list and leaves the single path null; FIRST and LAST do the opposite, and
    // an empty expectation is compared as "-". The leaf t5 is in no expected result, since its
    // switch is set to NONE and a plain search does not enter it.
    if (c.interest == SoSearchAction::ALL) {
      EXPECT_EQ(tailNames(search.getPaths()), c.found);
      EXPECT_EQ(search.getPath(), nullptr);
    } else {
      EXPECT_EQ(tailName(search.getPath()), c.found.empty() ? "-" : c.found[0]);
      EXPECT_EQ(search.getPaths().getLength(), 0);
    }
  }
  // The node searched for is that very node, not its twin.
  search.reset();
  search.setNode(twin3);
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  EXPECT_EQ(search.getPath()->getTail(), twin3);
  // The path runs over root, grp and twin3. The names alone could not tell it from the path to
  // twin2, which has the same length.
  EXPECT_EQ(search.getPath()->getLength(), 3);
  EXPECT_EQ(search.getPath()->getHead(), root);
}

TEST_F(Search, AFirstSearchStopsAtItsMatchAndResetReleasesThePaths)
{
  SoSearchAction search;
  search.setType(TraceNode::getClassTypeId());
  traversalLog().clear();
  search.apply(root);
  // The interest is FIRST by default: t1 matches, and no later trace node is visited.
  EXPECT_EQ(traversalLog(), (std::vector<std::string>{"t1:N"}));
  SoPath * found = search.getPath();
  ASSERT_NE(found, nullptr);
  // The action is the path's sole owner here, so found must not be used after the next apply or
  // reset.
  EXPECT_EQ(found->getRefCount(), 1);

  // The ALL search keeps a path that ends at twin3, which raises the count of the node; the reset
  // has to bring it back to this value.
  const int32_t before = twin3->getRefCount();
  search.setInterest(SoSearchAction::ALL);
  search.apply(root);
  EXPECT_GT(twin3->getRefCount(), before);
  search.reset();
  EXPECT_EQ(twin3->getRefCount(), before);
  EXPECT_EQ(search.getFind(), 0);
  EXPECT_EQ(search.getInterest(), SoSearchAction::FIRST);

  DebugErrorCapture errors;
  // The reset also cleared the criteria. Applied with nothing to look for, the action posts an
  // error and finds no path.
  search.apply(root);
  EXPECT_TRUE(errors.onlyFrom("SoSearchAction::apply")) << errors.describe();
  EXPECT_EQ(search.getPath(), nullptr);
}

TEST_F(Search, OnAPathOnlyStateAffectingNodesLeftOfThePathAreSeen)
{
  // Child 2 of root is grp and its child 1 is sub, so t4 lies below the tail.
  SoPath * path = pathOf(root, {2, 1});
  path->ref();
  SoSearchAction search;
  search.setType(TraceNode::getClassTypeId());
  search.setInterest(SoSearchAction::ALL);
  search.apply(path);
  // t1 and the twin beside the path are found; the twin under the separator
  // and whatever lies right of the path are not.
  EXPECT_EQ(tailNames(search.getPaths()), (std::vector<std::string>{"t1", "twin", "t4"}));
  // Both twins would show as "twin" in the list of names; the pointer proves that it is the one in
  // grp.
  EXPECT_EQ(search.getPaths()[1]->getTail(), twin3);
  path->unref();
}

} // namespace
