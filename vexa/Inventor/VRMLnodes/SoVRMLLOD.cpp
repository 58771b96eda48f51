/*
 * Mirrors the level field in the child list through SoVRMLParent and leaves the choice of a child
 * to SoLevelChoice.
 */
#include <Inventor/VRMLnodes/SoVRMLLOD.h>

#include <Inventor/misc/SoLevelChoice.h>

SO_NODE_SOURCE(SoVRMLLOD)

void
SoVRMLLOD::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLLOD, SoVRMLParent, "VRMLParent");
}

SoVRMLLOD::SoVRMLLOD()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLLOD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(level, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(center, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(range, SoField::NORMAL_FIELD);
  setChildrenField(&level);
}

SoVRMLLOD::~SoVRMLLOD() = default;

void
SoVRMLLOD::traverseChildren(SoAction * action)
{
  // Passed as a function, so the distance is worked out just when SoLevelChoice::traverse asks for
  // a level.
  SoLevelChoice::traverse(action, children, [this, action] {
    return SoLevelChoice::levelByDistance(action, center.getValue(), range, getNumChildren());
  });
}
