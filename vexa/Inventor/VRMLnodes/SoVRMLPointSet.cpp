/*
 * Draws points through an SoPointSet proxy, which finds its coordinates and colours in the state
 * that setUpState prepares.
 */
#include <Inventor/VRMLnodes/SoVRMLPointSet.h>

#include <Inventor/elements/SoMaterialBindingElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoPointSet.h>

SO_NODE_SOURCE(SoVRMLPointSet)

void
SoVRMLPointSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLPointSet, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLPointSet::SoVRMLPointSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLPointSet);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(color, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(coord, (nullptr));
  setProxy(new SoPointSet);
}

SoVRMLPointSet::~SoVRMLPointSet() = default;

void
SoVRMLPointSet::setUpState(SoState * state)
{
  setCoordinates(state, coord);
  // Binding per vertex pairs colours with coordinates by index, so the third point takes the third
  // colour.
  setColors(state, color, SoMaterialBindingElement::PER_VERTEX);
}
