/*
 * Draws indexed faces through a private SoIndexedFaceSet, feeding it in two ways. The four index
 * fields reach it by field connections made in the constructor, so no updateProxy() is needed.
 * Everything else, from coordinates to shape hints, is put into the state by setUpState() on each
 * traversal.
 */
#include <Inventor/VRMLnodes/SoVRMLIndexedFaceSet.h>

#include <Inventor/elements/SoCreaseAngleElement.h>
#include <Inventor/elements/SoTextureCoordinateElement.h>
#include <Inventor/misc/SoState.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>

SO_NODE_SOURCE(SoVRMLIndexedFaceSet)

void
SoVRMLIndexedFaceSet::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLIndexedFaceSet, SoVRMLGeometry, "VRMLGeometry");
}

SoVRMLIndexedFaceSet::SoVRMLIndexedFaceSet()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLIndexedFaceSet);
  SO_VRMLNODE_ADD_EVENT_IN(set_colorIndex);
  SO_VRMLNODE_ADD_EVENT_IN(set_coordIndex);
  SO_VRMLNODE_ADD_EVENT_IN(set_normalIndex);
  SO_VRMLNODE_ADD_EVENT_IN(set_texCoordIndex);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(color, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(coord, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(normal, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(texCoord, (nullptr));
  SO_VRMLNODE_ADD_FIELD(ccw, (TRUE));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(colorIndex, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(colorPerVertex, (TRUE));
  SO_VRMLNODE_ADD_FIELD(convex, (TRUE));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(coordIndex, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(creaseAngle, (0.0f));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(normalIndex, SoField::NORMAL_FIELD);
  SO_VRMLNODE_ADD_FIELD(normalPerVertex, (TRUE));
  SO_VRMLNODE_ADD_FIELD(solid, (TRUE));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(texCoordIndex, SoField::NORMAL_FIELD);
  SoIndexedFaceSet * faces = new SoIndexedFaceSet;
  // The connections keep the proxy's indices in step with this node's fields, so code should
  // change the fields here and not those of the proxy.
  faces->coordIndex.connectFrom(&coordIndex);
  faces->materialIndex.connectFrom(&colorIndex);
  faces->normalIndex.connectFrom(&normalIndex);
  faces->textureCoordIndex.connectFrom(&texCoordIndex);
  setProxy(faces);
}

SoVRMLIndexedFaceSet::~SoVRMLIndexedFaceSet() = default;

void
SoVRMLIndexedFaceSet::setUpState(SoState * state)
{
  setCoordinates(state, coord);
  // The index field is passed along because per-face colours are taken in face order when it is
  // empty. Normals work the same way.
  setColors(state, color, bindingFor(colorPerVertex.getValue(), colorIndex));
  setNormals(state, normal, bindingFor(normalPerVertex.getValue(), normalIndex));
  SoCreaseAngleElement::set(state, this, creaseAngle.getValue());
  // Replaces coordinates inherited from earlier in the scene, which would not fit these faces.
  if (!setTextureCoordinates(state, texCoord)) SoTextureCoordinateElement::setDefault(state, this);
  setShapeHints(state, ccw.getValue(), solid.getValue(), convex.getValue());
}
