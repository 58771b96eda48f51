/*
 * Checks the order and the path codes with which actions visit a graph: from a node, along a path,
 * and along a list of paths. Trace leaves log themselves and groups are logged by a callback, so
 * one log gives the whole order of visits. Hooks on the leaves act in mid-traversal: they add and
 * remove children, set state, or apply the same action again, and the log shows how the traversal
 * carries on. The log is shared, so it is cleared before each traversal whose visits are compared.
 */
#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/elements/SoComplexityElement.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoState.h>

#include "TraversalTestSupport.h"
#include "support/DebugErrorCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

// Registered as a pre-callback on SoGroup, it runs before the children are visited and for derived
// types such as separators too. CONTINUE lets the traversal go on into the children.
SoCallbackAction::Response
logGroup(void *, SoCallbackAction * action, const SoNode * node)
{
  traversalLog().push_back(std::string(node->getName().getString()) + ":" + codeLetter(action->getCurPathCode()));
  return SoCallbackAction::CONTINUE;
}

// root
//  ├ a            state-affecting leaf
//  ├ s1 ─ s1a     separator
//  ├ shape        leaf that affects no state
//  ├ og           group beside the path
//  │  ├ og1
//  │  ├ ogs ─ ogx separator
//  │  └ ogshape
//  ├ g            on the path
//  │  ├ g1
//  │  ├ gs ─ x
//  │  ├ tail ─ under   the path's tail
//  │  └ after
//  └ b
class PathTraversal : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTraversalTestNodes();
    root = named<SoGroup>(
        "root", {trace("a"), named<SoSeparator>("s1", {trace("s1a")}), trace("shape", FALSE),
                 named<SoGroup>("og", {trace("og1"), named<SoSeparator>("ogs", {trace("ogx")}), trace("ogshape", FALSE)}),
                 named<SoGroup>("g", {trace("g1"), named<SoSeparator>("gs", {trace("x")}),
                                      named<SoGroup>("tail", {trace("under")}), trace("after")}),
                 trace("b")});
    root->ref();
    traversalLog().clear();
  }
  void TearDown() override { root->unref(); }

  // Takes over a path with no references: the unref after the apply destroys it unless the caller
  // holds a reference of its own, so each call gets a fresh path.
  Log run(SoCallbackAction & action, SoPath * path)
  {
    path->ref();
    traversalLog().clear();
    action.apply(path);
    path->unref();
    return traversalLog();
  }

  SoGroup * root = nullptr;
};

TEST_F(PathTraversal, OnAPathOnlyStateAffectingNodesLeftOfItAreVisitedAndNothingAfter)
{
  SoCallbackAction action;
  action.addPreCallback(SoGroup::getClassTypeId(), &logGroup, nullptr);
  // Indices 4 and 2 lead over g to tail. Left of that path, s1, shape, ogs, ogshape and gs are
  // passed over because separators and the shape do not affect the state; after and b lie to the
  // right. The tail itself already counts as below the path.
  EXPECT_EQ(run(action, pathOf(root, {4, 2})),
            (Log{"root:I", "a:O", "og:O", "og1:O", "g:I", "g1:O", "tail:B", "under:B"}));

  // A node applies to everything, with no path codes.
  traversalLog().clear();
  action.apply(root->getChild(4));
  EXPECT_EQ(traversalLog(), (Log{"g:N", "g1:N", "gs:N", "x:N", "tail:N", "under:N", "after:N"}));

  // A path of the head alone is all below the path.
  EXPECT_EQ(run(action, pathOf(root->getChild(4), {})),
            (Log{"g:B", "g1:B", "gs:B", "x:B", "tail:B", "under:B", "after:B"}));
}

TEST_F(PathTraversal, PathListsShareOneTraversalPerHead)
{
  SoCallbackAction action;
  action.addPreCallback(SoGroup::getClassTypeId(), &logGroup, nullptr);
  SoGroup * other = named<SoGroup>("other", {trace("o1"), trace("o2")});
  other->ref();
  SoPathList list;
  list.append(pathOf(root, {4, 2}));
  list.append(pathOf(other, {1}));
  list.append(pathOf(root, {3, 0}));
  list.append(pathOf(root, {4, 2, 0})); // within the first: dropped
  list.append(pathOf(root, {4, 2}));    // the same again: dropped

  std::vector<int> listLengths;
  // The action takes a plain function pointer, so the vector comes in through the data pointer.
  struct Probe {
    static SoCallbackAction::Response lengths(void * data, SoCallbackAction * action, const SoNode *)
    {
      static_cast<std::vector<int> *>(data)->push_back(action->getPathListAppliedTo()->getLength());
      return SoCallbackAction::CONTINUE;
    }
  };
  // Called as each tail is reached, it notes how many paths the list in use then holds.
  action.addPreTailCallback(&Probe::lengths, &listLengths);
  traversalLog().clear();
  action.apply(list);
  // The path to og1 was appended third but is met before tail, as the paths of one head are sorted
  // by their indices. The path to other splits these two in the list and still gets a traversal of
  // its own.
  EXPECT_EQ(traversalLog(), (Log{"root:I", "a:O", "og:I", "og1:B", "g:I", "g1:O", "tail:B", "under:B",
                                 "other:I", "o1:O", "o2:B"}));
  // Four of the five paths start at root, and two of them remain. Their two tails each see a list
  // of 2, and the tail under other sees a list of 1.
  EXPECT_EQ(listLengths, (std::vector<int>{2, 2, 1}));
  // The list is what the action is applied to only while the apply runs.
  EXPECT_EQ(action.getWhatAppliedTo(), SoAction::NODE);

  // Paths already in order with one head are taken as they are.
  SoPathList ordered;
  ordered.append(pathOf(root, {3, 0}));
  ordered.append(pathOf(root, {4, 3}));
  traversalLog().clear();
  // TRUE is the caller's promise that the list is sorted, has one head and holds no path twice or
  // within another, so it must not be passed for a list like the first one.
  action.apply(ordered, TRUE);
  // This time tail lies left of the path to after, so it and its child log O instead of B.
  EXPECT_EQ(traversalLog(), (Log{"root:I", "a:O", "og:I", "og1:B", "g:I", "g1:O", "tail:O", "under:O", "after:B"}));
  other->unref();
}

TEST_F(PathTraversal, SeparatorsDispatchGLRenderOnThePathCode)
{
  TraceSeparator * inPath = named<TraceSeparator>("in", {trace("p1"), trace("p2")});
  TraceSeparator * beside = named<TraceSeparator>("beside", {trace("q")});
  // Makes the separator count as affecting the state, so that it is called even beside a path.
  // hidden keeps the default FALSE and is passed over there.
  beside->affects = TRUE;
  TraceSeparator * hidden = named<TraceSeparator>("hidden", {trace("h")});
  SoGroup * top = named<SoGroup>("top", {beside, hidden, inPath});
  top->ref();
  SoGLRenderAction render(SbViewportRegion(10, 10));

  traversalLog().clear();
  render.apply(top);
  EXPECT_EQ(traversalLog(), (Log{"beside:below", "q:N", "hidden:below", "h:N", "in:below", "p1:N", "p2:N"}));

  SoPath * path = pathOf(top, {2, 0});
  path->ref();
  traversalLog().clear();
  render.apply(path);
  // Off the path the separator's method runs, but q is not visited: what its children did to the
  // state could not get out of it. p2 lies right of the path.
  EXPECT_EQ(traversalLog(), (Log{"beside:off", "in:in", "p1:B"}));
  path->unref();
  top->unref();
}

TEST_F(PathTraversal, SeparatorsKeepStateChangesInside)
{
  TraceNode * raise = trace("raise");
  // Sets the complexity in whatever state is current, without a push of its own; only the
  // separator around it can confine the change.
  raise->hook = [](SoAction * action) { SoComplexityElement::set(action->getState(), 0.9f); };
  std::vector<float> seen;
  TraceNode * before = trace("before");
  TraceNode * inside = trace("inside");
  TraceNode * after = trace("after");
  for (TraceNode * reader : {before, inside, after})
    reader->hook = [&seen](SoAction * action) { seen.push_back(SoComplexityElement::get(action->getState())); };
  SoGroup * top = named<SoGroup>("top", {before, named<SoSeparator>("sep", {raise, inside}), after});
  top->ref();
  SoCallbackAction action;
  action.apply(top);
  // 0.5 is the element's default. The last value would be 0.9 if the separator did not restore the
  // state after its children.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.9f, 0.5f}));
  // Depth 0 shows that each push was matched by a pop.
  EXPECT_EQ(action.getState()->getDepth(), 0);
  top->unref();
}

TEST_F(PathTraversal, ChildListsMayChangeDuringTheTraversal)
{
  SoGroup * group = named<SoGroup>("group", {});
  group->ref();
  TraceNode * remover = trace("remover");
  // The node owns this very function object. If the removal destroyed the node at once, the lambda
  // would be destroyed while it runs.
  remover->hook = [group, remover](SoAction *) {
    if (group->findChild(remover) >= 0) group->removeChild(remover);
  };
  TraceNode * adder = trace("adder");
  adder->hook = [group](SoAction *) {
    // At the adder's turn three children are left, so one is added; the limit keeps repeated
    // visits from adding without end.
    if (group->getNumChildren() < 5) group->addChild(trace("added"));
  };
  TraceNode * clearer = trace("clearer");
  clearer->hook = [group](SoAction *) { group->removeAllChildren(); };
  // The remover is held by the group alone: it must live through its own
  // removal.
  group->addChild(remover);
  group->addChild(trace("shifted"));
  group->addChild(adder);
  group->addChild(trace("last"));

  SoCallbackAction action;
  traversalLog().clear();
  // The remover goes at index 0, so shifted moves there and step 1 meets the adder. last is then
  // at 2 and the new child at 3.
  action.apply(group);
  // The count is read again at each step: the child that moved into the
  // remover's place is passed over, the one added at the end is met.
  EXPECT_EQ(traversalLog(), (Log{"remover:N", "adder:N", "last:N", "added:N"}));
  EXPECT_EQ(group->getNumChildren(), 4);

  group->insertChild(clearer, 0);
  traversalLog().clear();
  action.apply(group);
  // The clearer is at index 0 of five children. Once its hook has emptied the group, the count is
  // 0 and the loop ends, with the clearer kept alive through its own removal too.
  EXPECT_EQ(traversalLog(), (Log{"clearer:N"}));
  EXPECT_EQ(group->getNumChildren(), 0);
  group->unref();
}

TEST_F(PathTraversal, APathCutShortDuringItsTraversalEndsWhereItNowEnds)
{
  SoGroup * g = static_cast<SoGroup *>(root->getChild(4));
  // g1, left of the tail, removes the tail: the path now ends at g.
  static_cast<TraceNode *>(g->getChild(0))->hook = [g](SoAction *) {
    // The test only makes sure that index 2 exists. Three children are left afterwards, so a
    // second visit to g1 would remove after as well.
    if (g->getNumChildren() > 2) g->removeChild(2);
  };
  SoPath * path = pathOf(root, {4, 2, 0});
  path->ref();
  SoCallbackAction action;
  action.addPreCallback(SoGroup::getClassTypeId(), &logGroup, nullptr);
  DebugErrorCapture errors;
  traversalLog().clear();
  action.apply(path);
  // g is now the tail but was entered as a node on the path. It is not begun again as a tail: gs
  // and after, which a tail's traversal would visit, are missing.
  EXPECT_EQ(traversalLog(), (Log{"root:I", "a:O", "og:O", "og1:O", "g:I", "g1:O"}));
  EXPECT_EQ(errors.count(), 0) << errors.describe();
  EXPECT_EQ(path->getLength(), 2);
  path->unref();
}

TEST_F(PathTraversal, AnInsertionLeftOfThePathKeepsThePathReached)
{
  // a inserts a sibling right after itself: the path's child index at the
  // root moves from 4 to 5, and the traversal follows it.
  SoGroup * top = root;
  static_cast<TraceNode *>(root->getChild(0))->hook = [top](SoAction *) {
    // The root starts with six children, so the insertion happens once.
    if (top->getNumChildren() == 6) top->insertChild(trace("new"), 1);
  };
  SoPath * path = pathOf(root, {4, 2});
  path->ref();
  SoCallbackAction action;
  action.addPreCallback(SoGroup::getClassTypeId(), &logGroup, nullptr);
  traversalLog().clear();
  action.apply(path);
  // The new node sits at index 1, still left of the path, and is visited in its turn. Had the
  // traversal kept the old index 4, it would have taken og for the path's child.
  EXPECT_EQ(traversalLog(), (Log{"root:I", "a:O", "new:O", "og:O", "og1:O", "g:I", "g1:O", "tail:B", "under:B"}));
  EXPECT_EQ(path->getIndex(1), 5);
  path->unref();
}

TEST_F(PathTraversal, AChildMovedOnByAnInsertionLeftOfItIsNotMetAgain)
{
  SoGroup * group = named<SoGroup>("group", {trace("x"), trace("inserter"), trace("y")});
  group->ref();
  static_cast<TraceNode *>(group->getChild(1))->hook = [group](SoAction *) {
    // Each insertion moves the inserter on by one. A traversal that counted indices alone would
    // meet it again at the next step; the limit of six makes such a run end, so that the test
    // fails instead of hanging.
    if (group->getNumChildren() < 6) group->insertChild(trace("front"), 0);
  };
  SoCallbackAction action;
  traversalLog().clear();
  action.apply(group);
  EXPECT_EQ(traversalLog(), (Log{"x:N", "inserter:N", "y:N"}));

  // On a path the same, and the path's child is still reached.
  SoPath * path = pathOf(group, {group->getNumChildren() - 1});
  path->ref();
  traversalLog().clear();
  action.apply(path);
  EXPECT_EQ(traversalLog(), (Log{"front:O", "x:O", "inserter:O", "y:B"}));
  path->unref();
  group->unref();
}

TEST_F(PathTraversal, AnApplyInsideATraversalReturnsToIt)
{
  SoGroup * side = named<SoGroup>("side", {trace("s")});
  // Nothing in the graph holds side, so the test needs its own reference to keep it alive past the
  // nested apply.
  side->ref();
  SoCallbackAction action;
  action.addPreCallback(SoGroup::getClassTypeId(), &logGroup, nullptr);
  TraceNode * nester = trace("nester");
  std::string pathAfter;
  SoPath * appliedAfter = nullptr;
  // Reads the action after the nested apply has returned: the applied path, the current tail and
  // the current length have to be those of the outer traversal again.
  nester->hook = [&](SoAction * running) {
    running->apply(side);
    appliedAfter = running->getPathAppliedTo();
    pathAfter = running->getCurPathTail()->getName().getString();
    pathAfter += "/" + std::to_string(running->getCurPath()->getLength());
  };
  SoGroup * top = named<SoGroup>("top", {named<SoGroup>("inner", {nester, trace("next")}), trace("end")});
  top->ref();
  SoPath * path = pathOf(top, {0, 1});
  path->ref();
  traversalLog().clear();
  action.apply(path);
  // side and s log N, since the nested apply was given a node. After it next still logs B, so the
  // outer path codes are back in force.
  EXPECT_EQ(traversalLog(), (Log{"top:I", "inner:I", "nester:O", "side:N", "s:N", "next:B"}));
  // Three nodes are on the current path at that point: top, inner and nester.
  EXPECT_EQ(pathAfter, "nester/3");
  EXPECT_EQ(appliedAfter, path);
  // Once done, the action no longer points into the graph.
  EXPECT_EQ(action.getPathAppliedTo(), nullptr);
  path->unref();
  top->unref();
  side->unref();
}

TEST_F(PathTraversal, CurrentPathFollowsTheTraversal)
{
  std::vector<std::string> paths;
  TraceNode * probe = trace("probe");
  probe->hook = [&paths](SoAction * action) {
    const SoPath * path = action->getCurPath();
    std::string text;
    // The head is no one's child on the path, so its index is -1.
    for (int i = 0; i < path->getLength(); ++i) text += std::to_string(path->getIndex(i)) + " ";
    paths.push_back(text);
  };
  static_cast<SoGroup *>(root->getChild(4))->addChild(probe);
  // One node now stands in two places, as child 4 of g and child 0 of og; only the current path
  // can tell the two visits apart.
  static_cast<SoGroup *>(root->getChild(3))->insertChild(probe, 0);
  SoCallbackAction action;
  action.apply(root);
  EXPECT_EQ(paths, (std::vector<std::string>{"-1 3 0 ", "-1 4 4 "}));
  // The action lets the graph go afterwards.
  const int32_t count = root->getRefCount();
  // The one reference left is the fixture's own.
  EXPECT_EQ(count, 1);
}

} // namespace
