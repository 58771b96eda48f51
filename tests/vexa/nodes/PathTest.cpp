/*
 * Checks that an SoPath, a chain of nodes with the child index that leads to each, stays correct
 * while the graph around it is edited. The fixture builds one small graph and a path of three
 * nodes through it, and indices() turns that path into a list that is easy to compare. The tests
 * cover references, edits of child lists, copying, sorting, notification through a path field,
 * rejected calls and full paths. Tables of small functions run many cases through the same checks.
 */
#include <Inventor/SoFullPath.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoGroup.h>

#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// root { g0 { } g1 { leaf0 leaf1 } } with the path root -> g1 -> leaf1.
class PathFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestNodes();
    root = new SoGroup;
    root->ref();
    for (SoGroup *& g : groups) {
      g = new SoGroup;
      root->addChild(g);
    }
    for (SampleNode *& leaf : leaves) {
      leaf = new SampleNode;
      groups[1]->addChild(leaf);
    }
    // Only the head is given directly; the rest is added once by child index and once by node, so
    // both forms of append() are used.
    path = new SoPath(root);
    path->ref();
    path->append(1);
    path->append(leaves[1]);
  }
  void TearDown() override
  {
    path->unref();
    root->unref();
  }

  std::vector<int> indices() const
  {
    std::vector<int> result;
    // Starts at 1 because the head was reached from no parent and has index -1; the fixture's path
    // gives {1, 1}.
    for (int i = 1; i < path->getLength(); ++i) result.push_back(path->getIndex(i));
    return result;
  }

  SoGroup * root = nullptr;
  SoGroup * groups[2] = {};
  SampleNode * leaves[2] = {};
  SoPath * path = nullptr;
};

TEST_F(PathFixture, StoresTheChainAndReferencesIt)
{
  ASSERT_EQ(path->getLength(), 3);
  EXPECT_EQ(path->getHead(), root);
  EXPECT_EQ(path->getTail(), leaves[1]);
  EXPECT_EQ(path->getNode(1), groups[1]);
  // Counting from the tail starts at 0, so 1 is the middle node of the three.
  EXPECT_EQ(path->getNodeFromTail(1), groups[1]);
  EXPECT_EQ(path->getIndex(0), -1);
  EXPECT_EQ(path->getIndexFromTail(0), 1);
  EXPECT_EQ(indices(), (std::vector<int>{1, 1}));
  EXPECT_TRUE(path->containsNode(groups[1]));
  EXPECT_FALSE(path->containsNode(groups[0]));
  // One reference comes from the parent group and one from the path; pop() below gives the second
  // back.
  EXPECT_EQ(leaves[1]->getRefCount(), 2);
  // A copy is a full path: the cast views it so, and it passes as a path.
  SoPath * copy = path->copy();
  copy->ref();
  const SoFullPath * full = (const SoFullPath *) copy;
  EXPECT_EQ(full->getTail(), leaves[1]);
  EXPECT_EQ(full->getLength(), 3);
  const SoPath * asPath = full;
  EXPECT_TRUE(*asPath == *path);
  copy->unref();

  path->pop();
  EXPECT_EQ(path->getTail(), groups[1]);
  EXPECT_EQ(leaves[1]->getRefCount(), 1);
  // push() takes a child index of the present tail, here groups[1], so 0 leads to the first leaf.
  path->push(0);
  EXPECT_EQ(path->getTail(), leaves[0]);
}

TEST_F(PathFixture, ChildListEditsKeepTheIndicesRight)
{
  struct Edit {
    const char * name;
    // A plain function pointer cannot hold captures, so each edit gets the fixture's arrays as
    // arguments.
    void (*apply)(SoGroup * const * groups, SampleNode * const * leaves);
    std::vector<int> indices;
    int tailIsLeaf; // index into leaves, -1 when the tail is groups[1], -2 for root
  };
  const Edit edits[] = {
      {"insert before the path child",
       [](SoGroup * const * g, SampleNode * const *) {
         // The new group takes index 0 and moves the path's leaf from 1 to 2, hence the expected
         // {1, 2}.
         SoGroup * extra = new SoGroup;
         g[1]->insertChild(extra, 0);
       },
       {1, 2}, 1},
      {"insert after the path child",
       [](SoGroup * const * g, SampleNode * const *) { g[1]->addChild(new SoGroup); }, {1, 1}, 1},
      {"insert before the path group",
       [](SoGroup * const * g, SampleNode * const *) { g[0]->addChild(new SoGroup); }, {1, 1}, 1},
      {"remove before the path child", [](SoGroup * const * g, SampleNode * const *) { g[1]->removeChild(0); },
       {1, 0}, 1},
      {"remove the path child", [](SoGroup * const * g, SampleNode * const *) { g[1]->removeChild(1); }, {1}, -1},
      {"remove everything", [](SoGroup * const * g, SampleNode * const *) { g[1]->removeAllChildren(); }, {1}, -1},
      {"replace the path child",
       [](SoGroup * const * g, SampleNode * const * l) { g[1]->replaceChild(1, l[0]); }, {1, 1}, 0},
  };
  for (const Edit & edit : edits) {
    SCOPED_TRACE(edit.name);
    // Each edit spoils the graph for the next, so the fixture is rebuilt for every row. The calls
    // pair up with those of the test framework, which makes the first fixture and removes the
    // last.
    TearDown();
    SetUp();
    edit.apply(groups, leaves);
    EXPECT_EQ(indices(), edit.indices);
    if (edit.tailIsLeaf >= 0)
      EXPECT_EQ(path->getTail(), leaves[edit.tailIsLeaf]);
    else
      EXPECT_EQ(path->getTail(), groups[1]);
    // This is the rule that must survive any edit: the child at the stored index of one node is
    // the next node in the path.
    for (int i = 1; i < path->getLength(); ++i)
      EXPECT_EQ(path->getNode(i - 1)->getChildren()->get(path->getIndex(i)), path->getNode(i));
  }
}

TEST_F(PathFixture, CopiesComparesAndFindsSubchains)
{
  SoPath * whole = path->copy();
  whole->ref();
  EXPECT_TRUE(*whole == *path);
  // One argument gives the starting node and keeps the rest: groups[1] and its leaf. In copy(0, 2)
  // the second argument is a node count, which gives root and groups[1].
  SoPath * lower = path->copy(1);
  lower->ref();
  EXPECT_EQ(lower->getHead(), groups[1]);
  EXPECT_EQ(lower->getLength(), 2);
  EXPECT_TRUE(path->containsPath(lower));
  EXPECT_FALSE(lower->containsPath(path));
  SoPath * upper = path->copy(0, 2);
  upper->ref();
  EXPECT_EQ(upper->getTail(), groups[1]);
  // The fork is the position of the last node both paths share: root is 0 and groups[1] is 1.
  EXPECT_EQ(path->findFork(upper), 1);
  EXPECT_TRUE(*upper != *path);

  SoPathList list;
  list.append(upper);
  list.append(whole);
  // findPath() compares contents and finds the equal copy at 1, whereas find() compares pointers,
  // and this very path is not in the list.
  EXPECT_EQ(list.findPath(*path), 1);
  EXPECT_EQ(list.find(path), -1);

  // Appending a path continues the chain from its head.
  upper->append(lower);
  EXPECT_TRUE(*upper == *path);
  whole->unref();
  lower->unref();
  upper->unref();
}

TEST_F(PathFixture, ListsSortByHeadThenIndicesAndDropPathsWithinOthers)
{
  SoGroup * other = new SoGroup;
  other->ref();
  other->addChild(new SoGroup);
  // Each path by its head ('r' root, 'o' other) and child indices.
  auto make = [&](SoNode * head, std::initializer_list<int> chain) {
    // The path is returned without a reference; the list it is appended to holds it.
    SoPath * made = new SoPath(head);
    for (int index : chain) made->append(index);
    return made;
  };
  auto describe = [&](const SoPathList & list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.getLength(); ++i) {
      // A head and its indices become a short name, so root with {1, 0} reads "r10". This stays
      // unambiguous because the indices here have one digit.
      std::string name = list[i]->getHead() == root ? "r" : "o";
      for (int n = 1; n < list[i]->getLength(); ++n) name += std::to_string(list[i]->getIndex(n));
      names.push_back(name);
    }
    return names;
  };
  SoPathList list;
  list.append(make(root, {1, 1}));
  list.append(make(other, {0}));
  list.append(make(root, {0}));
  list.append(make(root, {1}));
  list.append(make(root, {1, 0}));
  list.append(make(root, {1}));
  // Two equal "r1" paths are in the list, at 3 and 5; remembering the first one makes the order of
  // equals visible after sorting.
  SoPath * firstEqual = list[3];

  list.sort();
  EXPECT_EQ(describe(list), (std::vector<std::string>{"r0", "r1", "r1", "r10", "r11", "o0"}));
  // Equal paths keep their order.
  EXPECT_EQ(list[1], firstEqual);

  list.uniquify();
  // Of the six paths, the second "r1" is a duplicate, and "r10" and "r11" only continue "r1", so
  // three are left.
  EXPECT_EQ(describe(list), (std::vector<std::string>{"r0", "r1", "o0"}));
  EXPECT_EQ(list[1], firstEqual);
  other->unref();
}

TEST_F(PathFixture, EditsAreHeardThroughAPathField)
{
  SampleNode * holder = new SampleNode;
  holder->ref();
  holder->path.setValue(path);
  EXPECT_EQ(path->getRefCount(), 2);
  // Cleared so that anything heard next comes from the edit that follows and not from setting the
  // field.
  holder->heard.clear();
  path->pop();
  ASSERT_FALSE(holder->heard.empty());
  EXPECT_EQ(holder->heard.back(), &holder->path);
  holder->heard.clear();
  // After the pop the path ends at groups[1]. This leaf is not on the path itself but lies below
  // its tail, and its change must still be heard.
  leaves[0]->f.setValue(2.0f);
  EXPECT_FALSE(holder->heard.empty());
  holder->unref();
  EXPECT_EQ(path->getRefCount(), 1);
}

// The cases share one path without rebuilding it, which works only because each rejected call
// leaves it at {1, 1}.
TEST_F(PathFixture, BadAppendsAreReportedAndChangeNothing)
{
  struct Case {
    const char * name;
    void (*apply)(SoPath * path, SoGroup * const * groups);
  };
  const Case cases[] = {
      {"index past the children", [](SoPath * p, SoGroup * const *) { p->append(5); }},
      {"a node that is no child", [](SoPath * p, SoGroup * const * g) { p->append(g[0]); }},
      {"a path from elsewhere", [](SoPath * p, SoGroup * const * g) {
         // This path starts at groups[0], while the fixture's path ends at a leaf, so the two
         // cannot be joined.
         SoPath * other = new SoPath(g[0]);
         other->ref();
         p->append(other);
         other->unref();
       }},
      {"a truncation too long", [](SoPath * p, SoGroup * const *) { p->truncate(9); }},
      {"a node out of range", [](SoPath * p, SoGroup * const *) { EXPECT_EQ(p->getNode(3), nullptr); }},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so the expected count is always one.
    DebugErrorCapture capture;
    c.apply(path, groups);
    EXPECT_EQ(capture.count(), 1);
    EXPECT_EQ(indices(), (std::vector<int>{1, 1}));
  }
}

} // namespace

namespace {

// The paths Vexa makes are full paths, and full paths pass as paths.
TEST_F(PathFixture, FullPathsAreThePathsVexaMakesAndPassAsPaths)
{
  SoPathList list;
  SoFullPath * full = new SoFullPath(root);
  full->append(1);
  full->append(0);
  list.append(full);
  EXPECT_EQ(list[0]->getTail(), leaves[0]);
  // Both classes share one type id, so a type check cannot tell them apart, and the code below
  // uses plain casts.
  EXPECT_EQ(full->getTypeId(), SoPath::getClassTypeId());

  SoSearchAction search;
  search.setNode(leaves[1]);
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  // The path found belongs to the search action, so it is read while the action still exists.
  EXPECT_EQ(((SoFullPath *) search.getPath())->getTail(), leaves[1]);

  SoInput in;
  // A written path gives its head node, the number of indices and then the indices. Here one
  // index, 0, leads to the inner group, so the length is 2.
  const char text[] = "#Inventor V2.1 ascii\nPath { Group { Group { } } 1 0 }";
  // The size leaves out the terminating null, which is not part of the text.
  in.setBuffer(text, sizeof(text) - 1);
  SoBase * read = nullptr;
  ASSERT_TRUE(SoBase::read(&in, read, SoPath::getClassTypeId()));
  ASSERT_NE(read, nullptr);
  read->ref();
  EXPECT_EQ(((SoFullPath *) read)->getLength(), 2);
  read->unref();
}

} // namespace
