/*
 * Shows the box through an SoCube made in the constructor: updateProxy copies the size into it,
 * and setUpState gives the shape hints.
 */
#include <Inventor/VRMLnodes/SoVRMLBox.h>

#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCube.h>

SO_NODE_SOURCE(SoVRMLBox)

void
SoVRMLBox::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLBox, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLBox::SoVRMLBox()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLBox);
  SO_VRMLNODE_ADD_FIELD(size, (2.0f, 2.0f, 2.0f));
  setProxy(new SoCube);
}

SoVRMLBox::~SoVRMLBox() = default;

void
SoVRMLBox::updateProxy()
{
  // The cast relies on the constructor having set an SoCube; another kind of proxy would break it.
  SoCube * shape = static_cast<SoCube *>(getProxy());
  const SbVec3f extent = size.getValue();
  shape->width = extent[0];
  shape->height = extent[1];
  shape->depth = extent[2];
}

void
SoVRMLBox::setUpState(SoState * state)
{
  setShapeHints(state, TRUE, TRUE, TRUE);
}
