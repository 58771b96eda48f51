/*
 * Checks the type of the write action and the exact text it writes for a path, whose siblings on
 * the left are written too.
 */
#include <Inventor/SoPath.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/nodes/SoSeparator.h>

#include "TraversalTestSupport.h"
#include "vexa/io/SceneIoSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WriteAction, IsAnActionWhosePathWritesKeepEverySiblingLeftOfThePath)
{
  EXPECT_EQ(SoWriteAction::getClassTypeId().getName(), SbName("WriteAction"));
  EXPECT_EQ(SoWriteAction::getClassTypeId().getParent(), SoAction::getClassTypeId());
  initTraversalTestNodes();
  // Separators and state-less leaves beside the path are written too: the
  // path's child indices must read back. Nothing right of the path is.
  SoSeparator * root = named<SoSeparator>(
      "", {named<SoSeparator>("", {trace("inner")}), trace("shape", FALSE),
           named<SoGroup>("", {trace("onPath"), trace("right")}), trace("after")});
  root->ref();
  // Leads over the group, child 2 of the root, to onPath. Without the separator and the shape
  // before it, the group would read back as child 0, and the index 2 would no longer find it.
  SoPath * path = pathOf(root, {2, 0});
  path->ref();
  // The nodes named "" are written without DEF. The text has to match in full, so right or after
  // would show as extra lines.
  EXPECT_EQ(writeScene(path), "#Inventor V2.1 ascii\n"
                              "\n"
                              "Separator {\n"
                              "  Separator {\n"
                              "    DEF inner TraceNode {\n"
                              "    }\n"
                              "  }\n"
                              "  DEF shape TraceNode {\n"
                              "  }\n"
                              "  Group {\n"
                              "    DEF onPath TraceNode {\n"
                              "    }\n"
                              "  }\n"
                              "}\n");
  path->unref();
  root->unref();
}

} // namespace
