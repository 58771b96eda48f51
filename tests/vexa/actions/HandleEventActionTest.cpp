/*
 * Checks that an SoHandleEventAction stops traversing once a node calls setHandled, and that
 * applying the same action again starts with the flag cleared.
 */
#include <Inventor/actions/SoHandleEventAction.h>

#include "TraversalTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Log;

TEST(HandleEvent, TheTraversalEndsWhereTheEventIsHandledAndEachApplyStartsUnhandled)
{
  initTraversalTestNodes();
  // The hook captures this by reference, so the second half can switch the handling off without
  // building a new graph.
  bool handles = true;
  TraceNode * handler = trace("handler");
  handler->hook = [&handles](SoAction * action) {
    if (handles) static_cast<SoHandleEventAction *>(action)->setHandled();
  };
  // The handler sits inside a separator: the groups above it stop too.
  SoGroup * root = named<SoGroup>("root", {trace("before"), named<SoSeparator>("sep", {handler, trace("beside")}),
                                           trace("after")});
  root->ref();
  SoHandleEventAction action(SbViewportRegion(10, 10));
  traversalLog().clear();
  action.apply(root);
  EXPECT_EQ(traversalLog(), (Log{"before:N", "handler:N"}));
  EXPECT_TRUE(action.isHandled());

  handles = false;
  traversalLog().clear();
  // The action still reports handled at this point, so the reset has to come from apply.
  action.apply(root);
  EXPECT_EQ(traversalLog(), (Log{"before:N", "handler:N", "beside:N", "after:N"}));
  EXPECT_FALSE(action.isHandled());
  root->unref();
}

} // namespace
