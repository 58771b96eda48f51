/*
 * Runs SoTweakAction over a small graph, a separator holding a switch with two cubes, and reads
 * the node names back to see which nodes the action changed. The fixture rebuilds the graph for
 * each test and references the root alone; the other nodes live through their parents. Each node
 * starts with a name, so an empty name afterwards shows that the action cleared it.
 */
#include <lorvex/Lorvex.h>
#include <lorvex/actions/SoTweakAction.h>

#include <Inventor/nodekits/SoAppearanceKit.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>

#include <gtest/gtest.h>

#include <string>

namespace {

SoNode *
named(SoNode * node, const char * name)
{
  node->setName(name);
  return node;
}

std::string
nameOf(const SoNode * node)
{
  return node->getName().getString();
}

class TweakAction : public ::testing::Test {
protected:
  void SetUp() override
  {
    lorvex_init();
    root = new SoSeparator;
    root->ref();
    root->setName("root");
    sw = new SoSwitch;
    // Index 0 selects the first cube, so a traversal that obeyed the switch would miss the second
    // one.
    sw->whichChild = 0;
    sw->setName("sw");
    shown = named(new SoCube, "shown");
    hidden = named(new SoCube, "hidden");
    sw->addChild(shown);
    sw->addChild(hidden);
    root->addChild(sw);
  }
  void TearDown() override { root->unref(); }

  SoSeparator * root = nullptr;
  SoSwitch * sw = nullptr;
  SoNode * shown = nullptr;
  SoNode * hidden = nullptr;
};

TEST_F(TweakAction, ChangesNothingByDefault)
{
  SoTweakAction action;
  EXPECT_FALSE(action.getClearNodeNames());
  action.apply(root);
  EXPECT_EQ(nameOf(root), "root");
  EXPECT_EQ(nameOf(sw), "sw");
  EXPECT_EQ(nameOf(shown), "shown");
  EXPECT_EQ(nameOf(hidden), "hidden");
}

TEST_F(TweakAction, ClearsEveryNameBelowGroupsWhateverASwitchSelects)
{
  SoSeparator * shared = new SoSeparator;
  shared->setName("shared");
  root->addChild(shared);
  sw->addChild(shared);

  SoTweakAction action;
  action.setClearNodeNames(TRUE);
  EXPECT_TRUE(action.getClearNodeNames());
  action.apply(root);
  for (SoNode * node : {static_cast<SoNode *>(root), static_cast<SoNode *>(sw), shown, hidden,
                        static_cast<SoNode *>(shared)})
    EXPECT_EQ(nameOf(node), "") << node->getTypeId().getName().getString();
  EXPECT_EQ(SoNode::getByName("hidden"), nullptr);
}

// Nodekit parts are inside the kit, not children of a group.
TEST_F(TweakAction, ClearsAKitsNameButNotItsParts)
{
  SoAppearanceKit * kit = new SoAppearanceKit;
  kit->setName("look");
  root->addChild(kit);
  // TRUE makes the kit create the part if it is absent, so there is a real node to name.
  SoNode * material = kit->getPart("material", TRUE);
  ASSERT_NE(material, nullptr);
  material->setName("paint");
  SoTweakAction action;
  action.setClearNodeNames(TRUE);
  action.apply(root);
  EXPECT_EQ(nameOf(kit), "");
  EXPECT_EQ(nameOf(material), "paint");
}

// An application may give the action its own method for a type.
TEST_F(TweakAction, AnAddedMethodReplacesTheVisitForItsType)
{
  // The counter is static because a lambda without captures is needed to convert to a plain
  // function pointer.
  static int cubesSeen;
  cubesSeen = 0;
  SoTweakAction::addMethod(SoCube::getClassTypeId(), [](SoAction *, SoNode *) { ++cubesSeen; });
  SoTweakAction action;
  action.setClearNodeNames(TRUE);
  action.apply(root);
  // Both cubes are counted, the unselected one too, and "shown" keeps its name because the added
  // method took the place of the clearing.
  EXPECT_EQ(cubesSeen, 2);
  EXPECT_EQ(nameOf(shown), "shown");
  EXPECT_EQ(nameOf(sw), "");
  // Methods are registered on the class, not on one action object, so the entry is replaced before
  // later tests run.
  SoTweakAction::addMethod(SoCube::getClassTypeId(), nullptr);
}

} // namespace
