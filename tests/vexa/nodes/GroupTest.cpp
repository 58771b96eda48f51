/*
 * Edits groups of nodes and checks three things that must stay in step: the order of the children,
 * the reference counts and the notifications that climb to the parents. The fixture keeps its own
 * reference to the group and to three leaves, so counts can be read even after a leaf is removed,
 * and recording nodes log the last field of each notification they hear. Further tests cover
 * separator fields, lookup by name and a group subclass that filters its children.
 */
#include <Inventor/SoNodeList.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>

#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A group that takes sample nodes only: its own rule about its children,
// which every way of adding one, reading included, goes through.
class SampleOnlyGroup : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(SampleOnlyGroup);

public:
  static void initClass() { SO_NODE_INIT_CLASS(SampleOnlyGroup, SoGroup, "Group"); }
  SampleOnlyGroup() { SO_NODE_CONSTRUCTOR(SampleOnlyGroup); }

  void addChild(SoNode * child) override
  {
    // Other nodes, and null, are dropped without a report, since the inherited method is not
    // reached.
    if (child && child->isOfType(SampleNode::getClassTypeId())) inherited::addChild(child);
  }

protected:
  ~SampleOnlyGroup() override = default;
};
SO_NODE_SOURCE(SampleOnlyGroup)

namespace {

// A group with three leaves a, b, c, all referenced by the fixture too.
class GroupFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTestNodes();
    group = new RecordingGroup;
    group->ref();
    for (SampleNode *& leaf : leaves) {
      leaf = new SampleNode;
      // With this reference and the group's, each leaf starts at a count of 2.
      leaf->ref();
      group->addChild(leaf);
    }
    // Adding the leaves has already notified the group, so the log is emptied before a test
    // begins.
    group->heard.clear();
  }
  void TearDown() override
  {
    group->unref();
    for (SampleNode * leaf : leaves) leaf->unref();
  }

  // Spells the children as letters, a to c for the leaves and x for the extra node, so a whole
  // order can be compared as one string. A node that is none of these shows as '?'.
  std::string order() const
  {
    std::string text;
    for (int i = 0; i < group->getNumChildren(); ++i) {
      const SoNode * child = group->getChild(i);
      char name = '?';
      for (int k = 0; k < 3; ++k)
        if (child == leaves[k]) name = static_cast<char>('a' + k);
      if (child == extra) name = 'x';
      text += name;
    }
    return text;
  }

  RecordingGroup * group = nullptr;
  SampleNode * leaves[3] = {};
  SampleNode * extra = nullptr;
};

TEST_F(GroupFixture, EditsKeepOrderReferencesAndTellTheParent)
{
  struct Edit {
    const char * name;
    // Lambdas without captures convert to this plain function pointer, so the nodes they work on
    // must come in as parameters.
    void (*apply)(SoGroup * group, SoNode * extra, SampleNode * const * leaves);
    const char * order;
  };
  const Edit edits[] = {
      {"insert at 1", [](SoGroup * g, SoNode * x, SampleNode * const *) { g->insertChild(x, 1); }, "axbc"},
      {"insert at end", [](SoGroup * g, SoNode * x, SampleNode * const *) { g->insertChild(x, 3); }, "abcx"},
      {"add twice", [](SoGroup * g, SoNode * x, SampleNode * const *) { g->addChild(x); g->addChild(x); }, "abcxx"},
      {"remove 0", [](SoGroup * g, SoNode *, SampleNode * const *) { g->removeChild(0); }, "bc"},
      {"remove node", [](SoGroup * g, SoNode *, SampleNode * const * l) { g->removeChild(l[2]); }, "ab"},
      {"replace 1", [](SoGroup * g, SoNode * x, SampleNode * const *) { g->replaceChild(1, x); }, "axc"},
      {"replace node", [](SoGroup * g, SoNode * x, SampleNode * const * l) { g->replaceChild(l[0], x); }, "xbc"},
      {"remove all", [](SoGroup * g, SoNode *, SampleNode * const *) { g->removeAllChildren(); }, ""},
  };
  for (const Edit & edit : edits) {
    SCOPED_TRACE(edit.name);
    // Each edit starts from a fresh "abc", whatever the one before it left.
    group->removeAllChildren();
    for (SampleNode * leaf : leaves) group->addChild(leaf);
    extra = new SampleNode;
    extra->ref();
    group->heard.clear();
    const uint32_t id = group->getNodeId();
    edit.apply(group, extra, leaves);
    EXPECT_EQ(order(), edit.order);
    EXPECT_FALSE(group->heard.empty());
    // The node id must change with each edit, because it is how a cache can tell that a node is no
    // longer the same.
    EXPECT_NE(group->getNodeId(), id);
    for (SampleNode * leaf : leaves) {
      int held = 0;
      for (int i = 0; i < group->getNumChildren(); ++i) held += group->getChild(i) == leaf;
      // The fixture's reference plus one for each place the leaf holds in the group.
      EXPECT_EQ(leaf->getRefCount(), 1 + held);
    }
    group->removeAllChildren();
    // Back to the test's own reference, also after "add twice", where the group had taken two.
    EXPECT_EQ(extra->getRefCount(), 1);
    extra->unref();
    // The node is gone, so order() must not compare children with its old address.
    extra = nullptr;
  }
}

TEST_F(GroupFixture, ChangesBelowReachTheRootWithTheirFieldLast)
{
  RecordingGroup * root = new RecordingGroup;
  root->ref();
  SoSeparator * middle = new SoSeparator;
  root->addChild(middle);
  middle->addChild(group);
  root->heard.clear();
  group->heard.clear();

  leaves[1]->f.setValue(4.0f);
  // The change passes through group and middle, yet root hears it once, with the leaf's field and
  // not one from a node in between.
  ASSERT_EQ(root->heard.size(), 1u);
  EXPECT_EQ(root->heard.back(), &leaves[1]->f);
  EXPECT_EQ(group->heard.back(), &leaves[1]->f);

  // A child held twice tells its parent once, and still tells it after one
  // occurrence goes.
  group->addChild(leaves[1]);
  group->heard.clear();
  leaves[1]->f.setValue(5.0f);
  EXPECT_EQ(group->heard.size(), 1u);
  // The children are a, b, c, b, and this takes out the first b. The remaining one must keep the
  // group listening.
  group->removeChild(1);
  group->heard.clear();
  leaves[1]->f.setValue(6.0f);
  EXPECT_EQ(group->heard.size(), 1u);

  // A removed child tells nobody.
  group->removeChild(leaves[1]);
  group->heard.clear();
  // The removal itself notifies upward, so both logs are cleared before the silence is checked.
  root->heard.clear();
  leaves[1]->f.setValue(7.0f);
  EXPECT_TRUE(group->heard.empty());
  EXPECT_TRUE(root->heard.empty());
  // This releases root and middle; the fixture's reference keeps group alive for TearDown.
  root->unref();
}

TEST_F(GroupFixture, NodeFieldsTellTheirContainerWithThemselvesLast)
{
  SampleNode * holder = new SampleNode;
  holder->ref();
  holder->node.setValue(leaves[0]);
  holder->nodes.addNode(leaves[1]);
  holder->nodes.addNode(leaves[1]);
  EXPECT_EQ(leaves[0]->getRefCount(), 3);
  // The fixture, the group and two entries in the multiple field make four: duplicates each hold a
  // reference.
  EXPECT_EQ(leaves[1]->getRefCount(), 4);
  group->addChild(holder);
  holder->heard.clear();
  group->heard.clear();

  leaves[0]->i.setValue(3);
  ASSERT_FALSE(holder->heard.empty());
  EXPECT_EQ(holder->heard.back(), &holder->node);
  // The group is also a direct parent of leaves[0], yet its last record names holder's field, not
  // the leaf's.
  EXPECT_EQ(group->heard.back(), &holder->node);

  holder->heard.clear();
  leaves[1]->i.setValue(3);
  ASSERT_FALSE(holder->heard.empty());
  EXPECT_EQ(holder->heard.back(), &holder->nodes);

  holder->node.setValue(nullptr);
  holder->nodes.removeNode(0);
  EXPECT_EQ(leaves[0]->getRefCount(), 2);
  EXPECT_EQ(leaves[1]->getRefCount(), 3);
  // Setting a single value replaces the whole field, so the last entry for leaves[1] is released
  // here.
  holder->nodes.setValue(leaves[2]);
  EXPECT_EQ(leaves[1]->getRefCount(), 2);
  holder->heard.clear();
  leaves[0]->i.setValue(9);
  EXPECT_TRUE(holder->heard.empty());
  group->removeChild(holder);
  holder->unref();
  // Deleting holder releases what its fields still held, which leaves the fixture's and the
  // group's references.
  EXPECT_EQ(leaves[2]->getRefCount(), 2);
}

TEST_F(GroupFixture, BadArgumentsAreReportedAndChangeNothing)
{
  struct Case {
    const char * name;
    void (*apply)(SoGroup * group);
    const char * source;
  };
  const Case cases[] = {
      {"child -1", [](SoGroup * g) { EXPECT_EQ(g->getChild(-1), nullptr); }, "SoGroup::getChild"},
      {"child 3", [](SoGroup * g) { EXPECT_EQ(g->getChild(3), nullptr); }, "SoGroup::getChild"},
      {"add NULL", [](SoGroup * g) { g->addChild(nullptr); }, "SoGroup::addChild"},
      {"insert at 4",
       [](SoGroup * g) {
         // The test holds its own reference, so the refused node can be deleted by the unref()
         // below.
         SampleNode * stranger = new SampleNode;
         stranger->ref();
         g->insertChild(stranger, 4);
         stranger->unref();
       },
       "SoGroup::insertChild"},
      {"remove 7", [](SoGroup * g) { g->removeChild(7); }, "SoGroup::removeChild"},
      {"remove a stranger", [](SoGroup * g) { g->removeChild(g); }, "SoGroup::removeChild"},
      {"replace with NULL", [](SoGroup * g) { g->replaceChild(0, nullptr); }, "SoGroup::replaceChild"},
      {"replace a stranger", [](SoGroup * g) { g->replaceChild(g, g); }, "SoGroup::replaceChild"},
  };
  for (const Case & c : cases) {
    SCOPED_TRACE(c.name);
    DebugErrorCapture capture;
    c.apply(group);
    // Exactly one report, naming the method called, so an inner call may not add a second one.
    EXPECT_EQ(capture.count(), 1);
    EXPECT_TRUE(capture.contains(c.source));
    EXPECT_EQ(order(), "abc");
  }
}

TEST(Separator, CachingFieldsDefaultToAutoAndReadByName)
{
  SoSeparator * separator = new SoSeparator;
  separator->ref();
  for (const SoSFEnum * field : {&separator->renderCaching, &separator->boundingBoxCaching,
                                 &separator->renderCulling, &separator->pickCulling}) {
    EXPECT_EQ(field->getValue(), SoSeparator::AUTO);
    EXPECT_TRUE(field->isDefault());
  }
  // Only the named fields are read; the other two keep their defaults.
  EXPECT_TRUE(separator->set("renderCaching OFF pickCulling ON"));
  EXPECT_EQ(separator->renderCaching.getValue(), SoSeparator::OFF);
  EXPECT_EQ(separator->pickCulling.getValue(), SoSeparator::ON);
  // A separator restores the traversal state after its children, so nothing leaks to its siblings.
  // A plain group lets their changes through.
  EXPECT_FALSE(separator->affectsState());
  SoGroup * group = new SoGroup;
  group->ref();
  EXPECT_TRUE(group->affectsState());
  EXPECT_EQ(group->getFieldData()->getNumFields(), 0);
  group->unref();
  separator->unref();
}

TEST(NodeNames, NodesAreFoundByTheirNames)
{
  initTestNodes();
  SoGroup * older = new SoGroup;
  SampleNode * newer = new SampleNode;
  older->ref();
  newer->ref();
  older->setName("twin");
  newer->setName("twin");
  // When nodes share a name, the lone lookup returns the latest, while the list has them in naming
  // order.
  EXPECT_EQ(SoNode::getByName("twin"), newer);
  SoNodeList list;
  EXPECT_EQ(SoNode::getByName("twin", list), 2);
  ASSERT_EQ(list.getLength(), 2);
  EXPECT_EQ(list[0], older);
  EXPECT_EQ(older->getRefCount(), 2);
  EXPECT_EQ(SoNode::getByName("nobody"), nullptr);
  // The list holds references, so older would outlive its unref() and still be found if the list
  // were not emptied first.
  list.truncate(0);
  older->unref();
  EXPECT_EQ(SoNode::getByName("twin", list), 1);
  newer->unref();
}

} // namespace

namespace {

TEST(GroupSubclass, ChildEditsAreVirtualAndReadingGoesThroughThem)
{
  initTestNodes();
  // The type must be registered before reading, or its name in the scene text would not be known.
  SampleOnlyGroup::initClass();
  SoSeparator * root = readScene("SampleOnlyGroup { SampleNode { } Group { } SampleNode { } }");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getNumChildren(), 1);
  SoGroup * group = static_cast<SoGroup *>(root->getChild(0));
  ASSERT_TRUE(group->isOfType(SampleOnlyGroup::getClassTypeId()));
  // The Group in the middle was turned away by the override, which shows that the reader adds
  // children through the virtual addChild.
  EXPECT_EQ(group->getNumChildren(), 2);
  SoGroup * refused = new SoGroup;
  refused->ref();
  group->addChild(refused);
  EXPECT_EQ(group->getNumChildren(), 2);
  refused->unref();
  root->unref();
}

} // namespace
