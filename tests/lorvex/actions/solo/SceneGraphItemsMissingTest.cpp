#include <lorvex/Lorvex.h>
#include <lorvex/actions/SoGenerateSceneGraphAction.h>

#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoSeparator.h>
#include <vx/env.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

size_t
countOf(const std::string & text, const std::string & part)
{
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

bool
holdsNoNull(SoNode * node)
{
  if (!node->isOfType(SoGroup::getClassTypeId())) return true;
  SoGroup * group = static_cast<SoGroup *>(node);
  for (int i = 0; i < group->getNumChildren(); ++i)
    if (!group->getChild(i) || !holdsNoNull(group->getChild(i))) return false;
  return true;
}

// Without an item library the diagram still holds its labels, stalks and
// bars, and every lookup says that the file is missing.
TEST(SceneGraphItemsMissing, EveryLookupReportsTheFileAndTheDiagramIsStillBuilt)
{
  vexa_setenv("LORVEX_DATA_DIR", "", 1);
  lorvex_init();
  SoGroup * scene = new SoGroup;
  scene->ref();
  for (int i = 0; i < 3; ++i) scene->addChild(new SoCube);

  SoGenerateSceneGraphAction action;
  for (int run = 0; run < 2; ++run) {
    testing::internal::CaptureStderr();
    action.apply(scene);
    const std::string errors = testing::internal::GetCapturedStderr();
    // The header, the group, three cubes and three child stalks.
    EXPECT_EQ(countOf(errors, "unable to open SceneGraphItems.iv\n"), 8u) << errors;
    SoSeparator * diagram = action.getGraph();
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(holdsNoNull(diagram));
    // The root's subgraph: its label, stalk, translation, bar, then each
    // child's subgraph and the translations between them.
    ASSERT_EQ(diagram->getNumChildren(), 1);
    EXPECT_EQ(static_cast<SoGroup *>(diagram->getChild(0))->getNumChildren(), 4 + 3 + 2);
  }
  scene->unref();
}

} // namespace
