#include <Inventor/SoPath.h>
#include <Inventor/SoPathList.h>
#include <Inventor/actions/SoReorganizeAction.h>
#include <Inventor/nodes/SoCone.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every node under root, depth first, with its reference count.
void
collect(SoNode * node, std::vector<std::pair<SoNode *, int>> & nodes)
{
  nodes.emplace_back(node, node->getRefCount());
  if (!node->isOfType(SoGroup::getClassTypeId())) return;
  SoGroup * group = static_cast<SoGroup *>(node);
  for (int i = 0; i < group->getNumChildren(); ++i) collect(group->getChild(i), nodes);
}

TEST(Reorganize, SolidsAreNoVertexShapesAndStayAsTheyAre)
{
  SoSeparator * root = new SoSeparator;
  root->ref();
  root->addChild(new SoMaterial);
  root->addChild(new SoCube);
  SoGroup * group = new SoGroup;
  group->addChild(new SoSphere);
  group->addChild(new SoCylinder);
  root->addChild(group);
  root->addChild(new SoCone);
  SoPath * toGroup = new SoPath(root);
  toGroup->append(2);
  toGroup->ref();

  std::vector<std::pair<SoNode *, int>> before;
  collect(root, before);
  const std::vector<std::function<void(SoReorganizeAction &)>> applications = {
      [root](SoReorganizeAction & action) { action.apply(root); },
      [toGroup](SoReorganizeAction & action) { action.apply(toGroup); },
      [toGroup](SoReorganizeAction & action) {
        SoPathList list;
        list.append(toGroup);
        action.apply(list);
      },
  };
  for (size_t i = 0; i < applications.size(); ++i) {
    SoReorganizeAction action;
    applications[i](action);
    std::vector<std::pair<SoNode *, int>> after;
    collect(root, after);
    EXPECT_EQ(after, before) << "application " << i;
  }
  toGroup->unref();
  root->unref();
}

} // namespace
