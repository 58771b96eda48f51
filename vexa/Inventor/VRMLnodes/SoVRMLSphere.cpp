/*
 * Draws a sphere through an SoSphere proxy: updateProxy gives it the radius and setUpState sets
 * the shape hints for it.
 */
#include <Inventor/VRMLnodes/SoVRMLSphere.h>

#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoSphere.h>

SO_NODE_SOURCE(SoVRMLSphere)

void
SoVRMLSphere::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLSphere, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLSphere::SoVRMLSphere()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLSphere);
  SO_VRMLNODE_ADD_FIELD(radius, (1.0f));
  setProxy(new SoSphere);
}

SoVRMLSphere::~SoVRMLSphere() = default;

void
SoVRMLSphere::updateProxy()
{
  // The constructor installs an SoSphere, which is what makes this cast valid.
  SoSphere * shape = static_cast<SoSphere *>(getProxy());
  shape->radius = radius.getValue();
}

void
SoVRMLSphere::setUpState(SoState * state)
{
  setShapeHints(state, TRUE, TRUE, TRUE);
}
