#include <Inventor/SbVec3f.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoAudioRenderAction.h>
#include <Inventor/actions/SoRayPickAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/nodes/SoSwitch.h>

#include "TraversalTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

// root
//  ├ move (translate 1 0 0)
//  ├ sep ─ hidden (translate 100 0 0)
//  ├ sw (whichChild 1) ─ s0, s1
//  ├ g ─ ear      reads the model matrix and the switch element
//  └ after
class AudioTraversal : public ::testing::Test {
protected:
  void SetUp() override
  {
    initTraversalTestNodes();
    SoSwitch * sw = named<SoSwitch>("sw", {trace("s0"), trace("s1")});
    sw->whichChild = 1;
    TraceNode * ear = trace("ear");
    ear->hook = [this](SoAction * action) {
      SoModelMatrixElement::get(action->getState()).multVecMatrix(SbVec3f(0, 0, 0), heardAt);
      heardSwitch = SoSwitchElement::get(action->getState());
    };
    root = named<SoGroup>("root", {translation("move", 1, 0, 0),
                                   named<SoSeparator>("sep", {translation("hidden", 100, 0, 0)}), sw,
                                   named<SoGroup>("g", {ear}), trace("after")});
    root->ref();
    traversalLog().clear();
  }
  void TearDown() override { root->unref(); }

  SoGroup * root = nullptr;
  SbVec3f heardAt{-1, -1, -1};
  int heardSwitch = -99;
};

TEST_F(AudioTraversal, NodesHearItInCallbackOrderWithTheModelMatrixAndSwitch)
{
  SoAudioRenderAction audio;
  audio.apply(root);
  EXPECT_EQ(traversalLog(), (Log{"move:N", "hidden:N", "s1:N", "ear:N", "after:N"}));
  // The separator kept its translation to itself.
  EXPECT_EQ(heardAt, SbVec3f(1, 0, 0));
  EXPECT_EQ(heardSwitch, 1);

  // On a path: the state-affecting nodes left of it, the chosen child of
  // the switch beside it, nothing after the tail.
  SoPath * path = pathOf(root, {3, 0});
  path->ref();
  traversalLog().clear();
  heardAt.setValue(-1, -1, -1);
  audio.apply(path);
  EXPECT_EQ(traversalLog(), (Log{"move:O", "s1:O", "ear:B"}));
  EXPECT_EQ(heardAt, SbVec3f(1, 0, 0));
  path->unref();
}

TEST(LeafDefaults, ARayPickReachesTheNodesPick)
{
  initTraversalTestNodes();
  SoGroup * root = named<SoGroup>("root", {trace("picked")});
  root->ref();
  traversalLog().clear();
  SoRayPickAction pick(SbViewportRegion(10, 10));
  pick.setRay(SbVec3f(0, 0, 5), SbVec3f(0, 0, -1));
  pick.apply(root);
  EXPECT_EQ(traversalLog(), (Log{"picked:N"}));
  root->unref();
}

} // namespace
