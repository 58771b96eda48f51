#include <Inventor/misc/SoLevelChoice.h>

#include <Inventor/actions/SoAction.h>
#include <Inventor/misc/SoChildList.h>

void
SoLevelChoice::traverse(SoAction * action, SoChildList * children, const std::function<int()> & choose)
{
  int numIndices;
  const int * indices;
  if (action->getPathCode(numIndices, indices) == SoAction::IN_PATH) {
    children->traverseInPath(action, numIndices, indices);
    return;
  }
  const int which = choose();
  if (which >= 0) children->traverse(action, which);
}

int
SoLevelChoice::clampToChildren(const int level, const int numChildren)
{
  if (numChildren <= 0) return -1;
  return level < numChildren ? level : numChildren - 1;
}
