#ifndef VEXA_SOLEVELCHOICE_H
#define VEXA_SOLEVELCHOICE_H

#include <Inventor/SbBasic.h>

#include <functional>

class SbVec3f;
class SoAction;
class SoMFFloat;
class SoChildList;

// What the level-of-detail groups share: on a path only the path's children
// are traversed, otherwise the one child choose answers (none for -1).
class VEXA_DLL_API SoLevelChoice {
public:
  static void traverse(SoAction * action, SoChildList * children, const std::function<int()> & choose);
  // The child for a level found past the thresholds: the last child when
  // there are fewer children than levels; -1 without children.
  static int clampToChildren(int level, int numChildren);
  // The child for the viewer's distance from center (in object space):
  // the first range beyond the distance counts the level. Child 0 without
  // ranges or without a view volume.
  static int levelByDistance(SoAction * action, const SbVec3f & center, const SoMFFloat & range, int numChildren);
};

#endif
