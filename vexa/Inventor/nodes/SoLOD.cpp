/*
 * Shows one child of the group, picked by distance from the eye. The five traversal methods
 * overridden here go through traverseChosen(), which leaves the walk to SoLevelChoice and the
 * naming of the child to whichToTraverse().
 */
#include <Inventor/nodes/SoLOD.h>

#include <Inventor/SbViewVolume.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoPickAction.h>
#include <Inventor/elements/SoModelMatrixElement.h>
#include <Inventor/elements/SoViewVolumeElement.h>
#include <Inventor/misc/SoLevelChoice.h>
#include <Inventor/misc/SoState.h>

SO_NODE_SOURCE(SoLOD)

void
SoLOD::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoLOD, SoGroup, "Group");
}

SoLOD::SoLOD()
{
  addFields();
}

SoLOD::SoLOD(int nChildren) : SoGroup(nChildren)
{
  addFields();
}

SoLOD::~SoLOD() = default;

void
SoLOD::addFields()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoLOD);
  SO_NODE_ADD_FIELD(range, (0.0f));
  SO_NODE_ADD_FIELD(center, (0.0f, 0.0f, 0.0f));
  // No ranges by default: child 0 is shown.
  range.setNum(0);
  // setNum() counts as a change to the field, so the flag is set back for the empty list to pass
  // as the default.
  range.setDefault(TRUE);
}

int
SoLOD::whichToTraverse(SoAction * action)
{
  return SoLevelChoice::levelByDistance(action, center.getValue(), range, getNumChildren());
}

void
SoLOD::traverseChosen(SoAction * action)
{
  // The choice is passed as a function, so a subclass's whichToTraverse() is honoured and the
  // distance is worked out only if SoLevelChoice calls for it.
  SoLevelChoice::traverse(action, children, [this, action] { return whichToTraverse(action); });
}

void
SoLOD::GLRender(SoGLRenderAction * action)
{
  traverseChosen(action);
}

void
SoLOD::callback(SoCallbackAction * action)
{
  traverseChosen(action);
}

void
SoLOD::getBoundingBox(SoGetBoundingBoxAction * action)
{
  traverseChosen(action);
}

void
SoLOD::pick(SoPickAction * action)
{
  traverseChosen(action);
}

void
SoLOD::getPrimitiveCount(SoGetPrimitiveCountAction * action)
{
  traverseChosen(action);
}
