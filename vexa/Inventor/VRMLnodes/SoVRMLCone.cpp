/*
 * Shows the cone through an SoCone made in the constructor; updateProxy copies the fields into it,
 * and setUpState gives the shape hints.
 */
#include <Inventor/VRMLnodes/SoVRMLCone.h>

#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCone.h>

SO_NODE_SOURCE(SoVRMLCone)

void
SoVRMLCone::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLCone, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLCone::SoVRMLCone()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLCone);
  SO_VRMLNODE_ADD_FIELD(bottomRadius, (1.0f));
  SO_VRMLNODE_ADD_FIELD(height, (2.0f));
  SO_VRMLNODE_ADD_FIELD(side, (TRUE));
  SO_VRMLNODE_ADD_FIELD(bottom, (TRUE));
  setProxy(new SoCone);
}

SoVRMLCone::~SoVRMLCone() = default;

void
SoVRMLCone::updateProxy()
{
  SoCone * shape = static_cast<SoCone *>(getProxy());
  shape->bottomRadius = bottomRadius.getValue();
  shape->height = height.getValue();
  // Each flag adds its own bit: side alone gives SIDES, and with both FALSE the mask is 0, which
  // leaves no part to draw.
  shape->parts = (side.getValue() ? SoCone::SIDES : 0) | (bottom.getValue() ? SoCone::BOTTOM : 0);
}

void
SoVRMLCone::setUpState(SoState * state)
{
  setShapeHints(state, TRUE, TRUE, TRUE);
}
