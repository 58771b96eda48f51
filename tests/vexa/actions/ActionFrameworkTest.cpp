/*
 * Tests what SoAction gives its subclasses: type registration, the choice of a method for a node
 * type, inherited enabled elements, the life of the state, and the reports for bad input. Two
 * registered actions, one derived from the other, write each node they meet as a tagged string to
 * one shared list, which the tests compare with the expected method and node type. The fixture
 * registers both and empties the list before each test. Methods and enabled elements belong to the
 * action class, not to an action object, so what one test adds is still there for the next.
 */
#include <Inventor/actions/SoSubAction.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/SoPath.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSubNode.h>

#include "support/DebugErrorCapture.h"
#include "support/TestNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The record functions get no data pointer, so they write here. The prefix of an entry tells which
// method ran, the rest which node type it ran on.
std::vector<std::string> visits;

void
recordNode(SoAction * action, SoNode * node)
{
  visits.push_back(std::string("node:") + node->getTypeId().getName().getString());
  // Only a node with this name touches the state. The 0.75 differs from the default 0.5, which
  // lets the held-open test see whether a value outlives an apply.
  if (node->getName() == "raise") SoComplexityElement::set(action->getState(), 0.75f);
}

void
recordGroup(SoAction *, SoNode * node)
{
  visits.push_back(std::string("group:") + node->getTypeId().getName().getString());
}

void
recordDerived(SoAction *, SoNode * node)
{
  visits.push_back(std::string("derived:") + node->getTypeId().getName().getString());
}

} // namespace

// An action whose only method records the nodes it meets.
class ProbeAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(ProbeAction);

public:
  // SetUp runs this before each test, so it has to bear repetition; the first test checks that a
  // repeat adds no type and reports nothing.
  static void initClass()
  {
    SO_ACTION_INIT_CLASS(ProbeAction, SoAction);
    // SoNode is the base of the node types, so this method serves every node type that has no
    // nearer one.
    SO_ACTION_ADD_METHOD(SoNode, recordNode);
    // recordNode sets this element and the held-open test reads it, so the state must contain it.
    SO_ENABLE(ProbeAction, SoComplexityElement);
  }
  ProbeAction() { SO_ACTION_CONSTRUCTOR(ProbeAction); }
};
SO_ACTION_SOURCE(ProbeAction)

class DerivedProbeAction : public ProbeAction {
  typedef ProbeAction inherited;
  SO_ACTION_HEADER(DerivedProbeAction);

public:
  static void initClass()
  {
    // The parent goes first, because the derived type is registered beneath the parent's type.
    ProbeAction::initClass();
    SO_ACTION_INIT_CLASS(DerivedProbeAction, ProbeAction);
    // This replaces the SoNode method inherited from ProbeAction, but not a method the parent has
    // for a more specific node type.
    SO_ACTION_ADD_METHOD(SoNode, recordDerived);
  }
  DerivedProbeAction() { SO_ACTION_CONSTRUCTOR(DerivedProbeAction); }
};
SO_ACTION_SOURCE(DerivedProbeAction)

// Never registered: its constructor checks nothing.
class UnregisteredAction : public SoAction {
  typedef SoAction inherited;
  SO_ACTION_HEADER(UnregisteredAction);

public:
  UnregisteredAction() { SO_ACTION_CONSTRUCTOR(UnregisteredAction); }
};
SO_ACTION_SOURCE(UnregisteredAction)

// Node classes registered only after the actions.
class LateLeaf : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(LateLeaf);

public:
  static void initClass() { SO_NODE_INIT_CLASS(LateLeaf, SoNode, "Node"); }
  LateLeaf() { SO_NODE_CONSTRUCTOR(LateLeaf); }
};
SO_NODE_SOURCE(LateLeaf)

class LateGroup : public SoGroup {
  typedef SoGroup inherited;
  SO_NODE_HEADER(LateGroup);

public:
  static void initClass() { SO_NODE_INIT_CLASS(LateGroup, SoGroup, "Group"); }
  LateGroup() { SO_NODE_CONSTRUCTOR(LateGroup); }
};
SO_NODE_SOURCE(LateGroup)

// A leaf only the held-open test gives a method.
class ReaderLeaf : public SoNode {
  typedef SoNode inherited;
  SO_NODE_HEADER(ReaderLeaf);

public:
  static void initClass() { SO_NODE_INIT_CLASS(ReaderLeaf, SoNode, "Node"); }
  ReaderLeaf() { SO_NODE_CONSTRUCTOR(ReaderLeaf); }
};
SO_NODE_SOURCE(ReaderLeaf)

namespace {

// Applies action to a new node of type and answers what was recorded.
std::vector<std::string>
visitsOf(SoAction & action, SoType type)
{
  visits.clear();
  // The type must be registered and concrete, since the new node is used at once.
  SoNode * node = static_cast<SoNode *>(type.createInstance());
  // The reference keeps the node alive through the apply, and the matching unref deletes it.
  node->ref();
  action.apply(node);
  node->unref();
  return visits;
}

class ActionFramework : public ::testing::Test {
protected:
  void SetUp() override
  {
    // This registers ProbeAction as well.
    DerivedProbeAction::initClass();
    visits.clear();
  }
};

TEST_F(ActionFramework, RegistrationNamesParentsAndRepeats)
{
  EXPECT_EQ(SoType::fromName("ProbeAction"), ProbeAction::getClassTypeId());
  EXPECT_EQ(ProbeAction::getClassTypeId().getParent(), SoAction::getClassTypeId());
  EXPECT_EQ(DerivedProbeAction::getClassTypeId().getParent(), ProbeAction::getClassTypeId());
  EXPECT_EQ(SoAction::getClassTypeId().getName(), SbName("Action"));
  // Actions are registered without a factory, so unlike nodes they cannot be made from their type.
  EXPECT_FALSE(ProbeAction::getClassTypeId().canCreateInstance());
  DerivedProbeAction action;
  EXPECT_EQ(action.getTypeId(), DerivedProbeAction::getClassTypeId());
  EXPECT_TRUE(action.isOfType(SoAction::getClassTypeId()));
  EXPECT_TRUE(action.isOfType(ProbeAction::getClassTypeId()));
  EXPECT_FALSE(ProbeAction().isOfType(DerivedProbeAction::getClassTypeId()));

  // SetUp has already registered both actions, so a higher count at the end could only come from
  // the repeated calls.
  const int types = SoType::getNumTypes();
  DebugErrorCapture errors;
  ProbeAction::initClass();
  DerivedProbeAction::initClass();
  SoAction::initClasses();
  EXPECT_EQ(SoType::getNumTypes(), types);
  EXPECT_EQ(errors.count(), 0) << errors.describe();
}

TEST_F(ActionFramework, MethodsFallBackToTheNearestNodeAncestorEvenForLaterNodeTypes)
{
  ProbeAction probe;
  DerivedProbeAction derived;
  // This apply has to come first: it makes probe use its method table before the late types exist,
  // and once recordGroup is added below a group would record "group:" instead.
  EXPECT_EQ(visitsOf(probe, SoGroup::getClassTypeId()), std::vector<std::string>{"node:Group"});
  // Registered after the action class (and after its tables were built).
  LateLeaf::initClass();
  LateGroup::initClass();
  EXPECT_EQ(visitsOf(probe, LateLeaf::getClassTypeId()), std::vector<std::string>{"node:LateLeaf"});
  EXPECT_EQ(visitsOf(derived, LateLeaf::getClassTypeId()), std::vector<std::string>{"derived:LateLeaf"});

  // A method added to the parent action later reaches the derived action;
  // a more specific node type wins over the derived action's own SoNode
  // method.
  ProbeAction::addMethod(SoGroup::getClassTypeId(), &recordGroup);
  EXPECT_EQ(visitsOf(probe, LateGroup::getClassTypeId()), std::vector<std::string>{"group:LateGroup"});
  EXPECT_EQ(visitsOf(derived, LateGroup::getClassTypeId()), std::vector<std::string>{"group:LateGroup"});
  // Going up from SoSeparator, SoGroup is met before SoNode, so the parent action's SoGroup method
  // is found before the derived action's SoNode method.
  EXPECT_EQ(visitsOf(derived, SoSeparator::getClassTypeId()), std::vector<std::string>{"group:Separator"});

  DebugErrorCapture errors;
  // An element type is not a node type, so the call is reported.
  ProbeAction::addMethod(SoComplexityElement::getClassTypeId(), &recordGroup);
  EXPECT_TRUE(errors.onlyFrom("SoActionMethodList::addMethod")) << errors.describe();
}

TEST_F(ActionFramework, ElementsEnabledInAParentLaterReachTheDerivedAction)
{
  DerivedProbeAction derived;
  const int switchIndex = SoSwitchElement::getClassStackIndex();
  EXPECT_TRUE(derived.getState()->isElementEnabled(SoComplexityElement::getClassStackIndex()));
  // The element must still be off here for the rest to prove anything, so no earlier test may
  // enable it for ProbeAction.
  EXPECT_FALSE(derived.getState()->isElementEnabled(switchIndex));
  const int counter = SoEnabledElementsList::getCounter();

  ProbeAction::enableElement(SoSwitchElement::getClassTypeId(), switchIndex);
  EXPECT_GT(SoEnabledElementsList::getCounter(), counter);
  // The list is indexed by class stack index, so the slot holds the element's own type.
  EXPECT_EQ(derived.getEnabledElements().getElements()[switchIndex], SoSwitchElement::getClassTypeId());
  // The next apply makes a state with it.
  SoNode * leaf = new SoGroup;
  leaf->ref();
  derived.apply(leaf);
  EXPECT_TRUE(derived.getState()->isElementEnabled(switchIndex));
  leaf->unref();
  // Enabling reaches derived actions but not the base: SoAction's own list stays empty.
  EXPECT_EQ(SoAction::getClassEnabledElements()->getElements().getLength(), 0);

  DebugErrorCapture errors;
  ProbeAction::enableElement(SoType::badType(), 0);
  ProbeAction::enableElement(SoGroup::getClassTypeId(), 0);
  EXPECT_EQ(errors.count(), 2) << errors.describe();
}

TEST_F(ActionFramework, EachApplyHasAFreshStateUnlessTheCallerHoldsItOpen)
{
  // Methods other tests add stay: these node types have none of their own.
  initTestNodes();
  ReaderLeaf::initClass();
  ProbeAction probe;
  SampleNode * raise = new SampleNode;
  raise->ref();
  raise->setName("raise");
  // Asks for the state on every call, because an apply may replace it and a kept pointer would
  // then be out of date.
  auto complexity = [&] { return SoComplexityElement::get(probe.getState()); };

  probe.apply(raise);
  EXPECT_EQ(complexity(), 0.75f);
  probe.apply(raise);
  SoState * first = probe.getState();
  EXPECT_EQ(first->getDepth(), 0);

  // Held open: the traversal runs on top of the caller's values and leaves
  // them as they were.
  SoState * held = probe.getState();
  // The push takes the depth from 0 to 1, which is what makes the next applies keep this state.
  held->push();
  // With 0.25 here, 0.75 from the raise node and 0.5 as the default, each value read below tells
  // where it came from.
  SoComplexityElement::set(held, 0.25f);
  struct Seen {
    float complexity;
    int depth;
  };
  // Static because a member function of a local class cannot use the automatic variables of the
  // function around it.
  static Seen seen;
  class Reader {
  public:
    static void read(SoAction * action, SoNode *)
    {
      seen = Seen{SoComplexityElement::get(action->getState()), action->getState()->getDepth()};
    }
  };
  ProbeAction::addMethod(ReaderLeaf::getClassTypeId(), &Reader::read);
  SoNode * reader = new ReaderLeaf;
  reader->ref();
  probe.apply(reader);
  EXPECT_EQ(probe.getState(), held);
  EXPECT_EQ(seen.complexity, 0.25f);
  EXPECT_GE(seen.depth, 1);
  probe.apply(raise);
  // The raise node set 0.75 during this apply, yet the caller's 0.25 is back afterwards.
  EXPECT_EQ(complexity(), 0.25f);
  EXPECT_EQ(held->getDepth(), 1);
  held->pop();

  // Popped to depth 0: the next apply starts over.
  probe.apply(reader);
  // The 0.75 set at depth 0 before the push is gone too, not just the popped 0.25: reading the
  // default shows that the apply began from scratch.
  EXPECT_EQ(seen.complexity, 0.5f);
  EXPECT_EQ(seen.depth, 0);
  reader->unref();
  raise->unref();
}

TEST_F(ActionFramework, ApplyToNothingIsReported)
{
  ProbeAction probe;
  DebugErrorCapture errors;
  // The casts pick the overload; a bare nullptr would be ambiguous.
  probe.apply(static_cast<SoNode *>(nullptr));
  probe.apply(static_cast<SoPath *>(nullptr));
  SoPath * empty = new SoPath;
  empty->ref();
  probe.apply(empty);
  empty->unref();
  EXPECT_EQ(errors.count(), 3) << errors.describe();
  EXPECT_TRUE(visits.empty());
  // An unreferenced node survives an apply; the caller still owns it.
  SoGroup * loose = new SoGroup;
  // The apply must bring the count back to 0 without deleting the node; the ref and unref pair
  // below then deletes it.
  probe.apply(loose);
  EXPECT_EQ(loose->getRefCount(), 0);
  loose->ref();
  loose->unref();
}

TEST_F(ActionFramework, AnUnregisteredActionTraversesNothingAndSaysSo)
{
  DebugErrorCapture errors;
  UnregisteredAction action;
  EXPECT_TRUE(visitsOf(action, SoSeparator::getClassTypeId()).empty());
  // The constructor stays silent; the report comes when the action is applied.
  EXPECT_TRUE(errors.onlyFrom("SoAction::traverse")) << errors.describe();
  EXPECT_TRUE(errors.contains("is not registered"));
}

using ActionFrameworkDeathTest = ActionFramework;

// The alias keeps the fixture but ends the suite name in DeathTest, which makes googletest run it
// ahead of the other suites.
TEST_F(ActionFrameworkDeathTest, EnablingAnUnregisteredElementAsserts)
{
  // Hides the two static functions of a real element to imitate one whose initClass never ran.
  class Unregistered : public SoComplexityElement {
  public:
    static SoType getClassTypeId() { return SoType::badType(); }
    static int getClassStackIndex() { return -1; }
  };
  // The death runs in a child process. The pattern is a regular expression, hence the escaped
  // parentheses.
  EXPECT_DEATH(SO_ENABLE(ProbeAction, Unregistered), "!Unregistered::getClassTypeId\\(\\).isBad\\(\\)");
}

} // namespace
