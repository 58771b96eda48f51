#include <Inventor/misc/SoLevelChoice.h>

#include <Inventor/SbViewVolume.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/misc/SoChildList.h>
#include <Inventor/misc/SoState.h>

#include <vector>

void
SoLevelChoice::traverse(SoAction * action, SoChildList * children, const std::function<int()> & choose)
{
  int numIndices;
  const int * indices;
  if (action->getPathCode(numIndices, indices) == SoAction::IN_PATH) {
    // Only one level is ever in force: the children beside the path are not
    // traversed for their state, as a group's would be. The indices belong
    // to the action until the children ask for their own path codes.
    const std::vector<int> pathChildren(indices, indices + numIndices);
    for (size_t i = 0; i < pathChildren.size() && !action->hasTerminated(); ++i)
      children->traverse(action, pathChildren[i]);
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

int
SoLevelChoice::levelByDistance(SoAction * action, const SbVec3f & center, const SoMFFloat & range,
                               const int numChildren)
{
  if (numChildren == 0) return -1;
  SoState * state = action->getState();
  const int numRanges = range.getNum();
  if (numRanges == 0 || !state->isElementEnabled(SoViewVolumeElement::getClassStackIndex())) return 0;

  SbVec3f worldCenter;
  SoModelMatrixElement::get(state).multVecMatrix(center, worldCenter);
  const float distance = (worldCenter - SoViewVolumeElement::get(state).getProjectionPoint()).length();
  const float * ranges = range.getValues(0);
  int level = 0;
  while (level < numRanges && !(distance < ranges[level])) ++level;
  return clampToChildren(level, numChildren);
}
