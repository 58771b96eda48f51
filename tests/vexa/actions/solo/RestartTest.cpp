/*
 * Shuts the library down, starts it again and checks that its class registration comes out the
 * same. registration() takes a snapshot of the element and method indices before SoDB::finish()
 * and after the second SoDB::init(), and a search over a small graph then shows that actions work.
 * SoDB must already be initialised when the test starts, and it is left initialised at the end.
 */
#include <Inventor/SoDB.h>
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoSwitchElement.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSwitch.h>

#include <gtest/gtest.h>

namespace {

struct Registration {
  int stackIndices;
  int switchIndex;
  int nextMethodIndex;
  int switchMethodIndex;
};

Registration
registration()
{
  return Registration{SoElement::getNumStackIndices(), SoSwitchElement::getClassStackIndex(),
                      SoNode::getNextActionMethodIndex(), SoNode::getActionMethodIndex(SoSwitch::getClassTypeId())};
}

TEST(Restart, FinishResetsTheIndexCountersAndActionsWorkAgain)
{
  const Registration first = registration();
  EXPECT_GT(first.stackIndices, 0);
  SoDB::finish();
  EXPECT_EQ(SoElement::getNumStackIndices(), 0);
  EXPECT_EQ(SoNode::getNextActionMethodIndex(), 0);
  EXPECT_TRUE(SoSearchAction::getClassTypeId().isBad());
  EXPECT_EQ(SoSearchAction::getClassEnabledElements(), nullptr);
  EXPECT_EQ(SoModelMatrixElement::getClassStackIndex(), -1);

  SoDB::init();
  // Had finish() left the counters standing, the second registration would count on from them and
  // the indices would come out higher.
  const Registration second = registration();
  EXPECT_EQ(second.stackIndices, first.stackIndices);
  EXPECT_EQ(second.switchIndex, first.switchIndex);
  EXPECT_EQ(second.nextMethodIndex, first.nextMethodIndex);
  EXPECT_EQ(second.switchMethodIndex, first.switchMethodIndex);

  SoSeparator * root = new SoSeparator;
  root->ref();
  SoSwitch * sw = new SoSwitch;
  root->addChild(sw);
  SoSearchAction search;
  search.setType(SoSwitch::getClassTypeId());
  search.apply(root);
  ASSERT_NE(search.getPath(), nullptr);
  EXPECT_EQ(search.getPath()->getTail(), sw);
  search.reset();
  root->unref();
}

} // namespace
