/*
 * Shows the cylinder through an SoCylinder made in the constructor; updateProxy copies the fields
 * into it, and setUpState gives the shape hints.
 */
#include <Inventor/VRMLnodes/SoVRMLCylinder.h>

#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoCylinder.h>

SO_NODE_SOURCE(SoVRMLCylinder)

void
SoVRMLCylinder::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLCylinder, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLCylinder::SoVRMLCylinder()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLCylinder);
  SO_VRMLNODE_ADD_FIELD(bottom, (TRUE));
  SO_VRMLNODE_ADD_FIELD(height, (2.0f));
  SO_VRMLNODE_ADD_FIELD(radius, (1.0f));
  SO_VRMLNODE_ADD_FIELD(side, (TRUE));
  SO_VRMLNODE_ADD_FIELD(top, (TRUE));
  setProxy(new SoCylinder);
}

SoVRMLCylinder::~SoVRMLCylinder() = default;

void
SoVRMLCylinder::updateProxy()
{
  // The constructor set this type of proxy, which the unchecked cast depends on.
  SoCylinder * shape = static_cast<SoCylinder *>(getProxy());
  shape->radius = radius.getValue();
  shape->height = height.getValue();
  // The mask is built afresh from the three flags, so a part switched off is dropped: with top
  // FALSE it is SIDES and BOTTOM.
  shape->parts = (side.getValue() ? SoCylinder::SIDES : 0) | (top.getValue() ? SoCylinder::TOP : 0) |
                 (bottom.getValue() ? SoCylinder::BOTTOM : 0);
}

void
SoVRMLCylinder::setUpState(SoState * state)
{
  setShapeHints(state, TRUE, TRUE, TRUE);
}
