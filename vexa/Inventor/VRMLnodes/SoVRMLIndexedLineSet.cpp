/*
 * Draws VRML97 line sets by handing the work to an internal SoIndexedLineSet, while setUpState
 * puts the coordinates and colours it draws with into the traversal state.
 */
#include <Inventor/VRMLnodes/SoVRMLIndexedLineSet.h>

#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoIndexedLineSet.h>

SO_NODE_SOURCE(SoVRMLIndexedLineSet)

void
SoVRMLIndexedLineSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLIndexedLineSet, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLIndexedLineSet::SoVRMLIndexedLineSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLIndexedLineSet);
  SO_VRMLNODE_ADD_EVENT_IN(set_colorIndex);
  SO_VRMLNODE_ADD_EVENT_IN(set_coordIndex);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(color, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(coord, (nullptr));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(colorIndex, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(colorPerVertex, (TRUE));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(coordIndex, SoField::NORMAL_FIELD);
  SoIndexedLineSet * lines = new SoIndexedLineSet;
  // Connections and not copies: a later change of coordIndex or colorIndex reaches the inner line
  // set by itself, with no step here to pass it on.
  lines->coordIndex.connectFrom(&coordIndex);
  lines->materialIndex.connectFrom(&colorIndex);
  setProxy(lines);
}

SoVRMLIndexedLineSet::~SoVRMLIndexedLineSet() = default;

void
SoVRMLIndexedLineSet::setUpState(SoState * state)
{
  setCoordinates(state, coord);
  setColors(state, color, bindingFor(colorPerVertex.getValue(), colorIndex));
}
