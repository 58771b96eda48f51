/*
 * Tests SoCallbackAction: when its pre, post and tail callbacks run, how their answers steer the
 * traversal, and what its getters read from the state. The callbacks only add a stage name and
 * pass the node on to one helper, which logs "stage:name" and looks up the same string to find the
 * answer to give. A test thus states its case as a map of answers and checks it against the log.
 * The getter tests work without that script and read the running action from inside the traversal.
 */
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/nodes/SoCallback.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoMaterialBinding.h>
#include <Inventor/nodes/SoNormalBinding.h>
#include <Inventor/nodes/SoPickStyle.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/misc/SoState.h>

#include "TraversalTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

// Logs "pre:name" or "post:name" and answers what the table says for that
// name (CONTINUE when it says nothing).
struct Script {
  // Entries stand in the order of the calls, across all the callbacks that share this script.
  Log log;
  std::map<std::string, SoCallbackAction::Response> answers;
};

SoCallbackAction::Response
answer(Script * script, const char * stage, const SoNode * node)
{
  const std::string name = node->getName().getString();
  script->log.push_back(std::string(stage) + ":" + name);
  // The keys look like log entries, so an answer for "pre:g1" leaves "post:g1" at CONTINUE.
  const auto found = script->answers.find(std::string(stage) + ":" + name);
  return found == script->answers.end() ? SoCallbackAction::CONTINUE : found->second;
}

SoCallbackAction::Response
pre(void * data, SoCallbackAction *, const SoNode * node)
{
  return answer(static_cast<Script *>(data), "pre", node);
}

SoCallbackAction::Response
post(void * data, SoCallbackAction *, const SoNode * node)
{
  return answer(static_cast<Script *>(data), "post", node);
}

SoCallbackAction::Response
preTail(void * data, SoCallbackAction *, const SoNode * node)
{
  return answer(static_cast<Script *>(data), "pretail", node);
}

SoCallbackAction::Response
postTail(void * data, SoCallbackAction *, const SoNode * node)
{
  return answer(static_cast<Script *>(data), "posttail", node);
}

// root ─ g1 ─ a, b
//      ─ g2 (separator) ─ c
//      ─ d
class CallbackOrder : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTraversalTestNodes();
    root = named<SoGroup>("root", {named<SoGroup>("g1", {trace("a"), trace("b")}),
                                   named<SoSeparator>("g2", {trace("c")}), trace("d")});
    root->ref();
  }
  void TearDown() override { root->unref(); }

  // Applies a new action with both callbacks on the given type and returns the log. The new script
  // and action keep answers and callbacks of one run out of the next.
  Log run(std::map<std::string, SoCallbackAction::Response> answers, SoType type = SoNode::getClassTypeId())
  {
    Script script;
    script.answers = std::move(answers);
    SoCallbackAction action;
    // The action holds only a pointer to the script, which therefore has to live until the apply
    // is over.
    action.addPreCallback(type, &pre, &script);
    action.addPostCallback(type, &post, &script);
    action.apply(root);
    return script.log;
  }

  SoGroup * root = nullptr;
};

TEST_F(CallbackOrder, PreAndPostCallbacksBracketEachNode)
{
  EXPECT_EQ(run({}), (Log{"pre:root", "pre:g1", "pre:a", "post:a", "pre:b", "post:b", "post:g1", "pre:g2",
                          "pre:c", "post:c", "post:g2", "pre:d", "post:d", "post:root"}));
}

TEST_F(CallbackOrder, PruneSkipsTheNodeAndAbortEndsTheTraversal)
{
  // Pruning at g1 skips its children a and b, but g1 still gets its post callback and the
  // traversal goes on with g2.
  EXPECT_EQ(run({{"pre:g1", SoCallbackAction::PRUNE}}),
            (Log{"pre:root", "pre:g1", "post:g1", "pre:g2", "pre:c", "post:c", "post:g2", "pre:d", "post:d",
                 "post:root"}));
  // After an abort no post callback runs, neither for c nor for g2 and root, which were still
  // open.
  EXPECT_EQ(run({{"pre:c", SoCallbackAction::ABORT}}),
            (Log{"pre:root", "pre:g1", "pre:a", "post:a", "pre:b", "post:b", "post:g1", "pre:g2", "pre:c"}));
  // An answer from a post callback counts as well: b, the next sibling, is not reached.
  EXPECT_EQ(run({{"post:a", SoCallbackAction::ABORT}}), (Log{"pre:root", "pre:g1", "pre:a", "post:a"}));
}

TEST_F(CallbackOrder, CallbacksApplyToTheTypeAndItsSubtypes)
{
  // The leaves are not groups and drop out of the log, while g2 stays because a separator is a
  // group.
  EXPECT_EQ(run({}, SoGroup::getClassTypeId()),
            (Log{"pre:root", "pre:g1", "post:g1", "pre:g2", "post:g2", "post:root"}));
  EXPECT_EQ(run({}, SoSeparator::getClassTypeId()), (Log{"pre:g2", "post:g2"}));
}

TEST_F(CallbackOrder, TailCallbacksRunAroundThePathTailOnly)
{
  Script script;
  SoCallbackAction action;
  action.addPreTailCallback(&preTail, &script);
  action.addPostTailCallback(&postTail, &script);
  action.apply(root);
  // Applying to a node gives no path and so no tail.
  EXPECT_TRUE(script.log.empty());
  // The indices lead from root to g1 (0) and on to b (1). Its sibling a lies beside the path and
  // gets no tail callback.
  SoPath * path = pathOf(root, {0, 1});
  path->ref();
  action.apply(path);
  EXPECT_EQ(script.log, (Log{"pretail:b", "posttail:b"}));
  path->unref();
}

TEST_F(CallbackOrder, NullCallbacksAreRefused)
{
  SoCallbackAction action;
  DebugErrorCapture errors;
  action.addPreCallback(SoNode::getClassTypeId(), nullptr, nullptr);
  action.addPostTailCallback(nullptr, nullptr);
  action.addTriangleCallback(SoNode::getClassTypeId(), nullptr, nullptr);
  EXPECT_EQ(errors.count(), 3) << errors.describe();
  // Messages are kept in call order, so index 2 is the third refusal.
  EXPECT_EQ(errors.messages()[2].source, "SoCallbackAction::addTriangleCallback");
  // A null triangle callback that had been stored would make the action ask for primitives.
  EXPECT_FALSE(action.shouldGeneratePrimitives(root));
  action.apply(root);
  EXPECT_EQ(errors.count(), 3) << errors.describe();
}

TEST_F(CallbackOrder, GettersReadTheStateAndAHeldStateIsSeen)
{
  SoCallbackAction action;
  std::vector<float> seen;
  // Child 2 of root is d, made by trace, so the cast holds. Its hook reads the complexity once in
  // each apply.
  static_cast<TraceNode *>(root->getChild(2))->hook = [&seen](SoAction * running) {
    seen.push_back(static_cast<SoCallbackAction *>(running)->getComplexity());
  };
  action.apply(root);
  SoState * state = action.getState();
  // While the state is pushed, the second apply runs on top of the caller's 0.125; after the pop
  // the third begins with the default again.
  state->push();
  SoComplexityElement::set(state, 0.125f);
  action.apply(root);
  state->pop();
  action.apply(root);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.125f, 0.5f}));
  EXPECT_EQ(action.getModelMatrix(), SbMatrix::identity());
  // There is no switch in this graph, so the getter gives the default.
  EXPECT_EQ(action.getSwitch(), -1);
}

} // namespace

namespace {

// The getters read what the nodes before the callback set, or the defaults.
TEST(CallbackGetters, BindingsAndFontFollowTheNodes)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  SoMaterialBinding * materials = new SoMaterialBinding;
  materials->value = SoMaterialBinding::PER_FACE;
  SoNormalBinding * normals = new SoNormalBinding;
  normals->value = SoNormalBinding::OVERALL;
  SoFont * font = new SoFont;
  font->name = "Serif";
  font->size = 24.0f;
  SoPickStyle * pickStyle = new SoPickStyle;
  pickStyle->style = SoPickStyle::UNPICKABLE;
  root->addChild(pickStyle);
  root->addChild(materials);
  root->addChild(normals);
  root->addChild(font);
  // Added last, so that the four property nodes have set their values by the time it runs.
  SoCallback * probe = new SoCallback;
  root->addChild(probe);

  struct Seen {
    SoMaterialBinding::Binding materials;
    SoNormalBinding::Binding normals;
    SbName fontName;
    float fontSize;
    SoPickStyle::Style pickStyle;
    float decimation;
  } seen{};
  // The lambda captures nothing, so it can be passed as a plain function pointer; the results
  // travel through the data pointer instead.
  probe->setCallback(
      [](void * data, SoAction * running) {
        const SoCallbackAction * action = static_cast<SoCallbackAction *>(running);
        *static_cast<Seen *>(data) =
            Seen{action->getMaterialBinding(), action->getNormalBinding(), action->getFontName(),
                 action->getFontSize(),        action->getPickStyle(),     action->getDecimationPercentage()};
      },
      &seen);
  SoCallbackAction action;
  action.apply(root);
  EXPECT_EQ(seen.materials, SoMaterialBinding::PER_FACE);
  EXPECT_EQ(seen.normals, SoNormalBinding::OVERALL);
  EXPECT_EQ(seen.fontName, SbName("Serif"));
  EXPECT_FLOAT_EQ(seen.fontSize, 24.0f);
  EXPECT_EQ(seen.pickStyle, SoPickStyle::UNPICKABLE);
  // No node here sets the decimation, so this is the default.
  EXPECT_FLOAT_EQ(seen.decimation, 1.0f);
  root->unref();
}

} // namespace
