/*
 * Holds an appearance and a geometry, and sets the fallback look of a shape that has no material.
 * applyState asks hasMaterial and, on a no, sets an unlit white in the state.
 */
#include <Inventor/VRMLnodes/SoVRMLShape.h>

#include <Inventor/VRMLnodes/SoVRMLAppearance.h>
#include <Inventor/actions/SoAction.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/misc/SoState.h>

SO_NODE_SOURCE(SoVRMLShape)

void
SoVRMLShape::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLShape, SoVRMLNode, "VRMLNode");
}

SoVRMLShape::SoVRMLShape()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLShape);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(appearance, (nullptr));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(geometry, (nullptr));
  SO_VRMLNODE_ADD_FIELD(bboxCenter, (0.0f, 0.0f, 0.0f));
  // In VRML97 a size of -1 on each axis means that no bounding box is given.
  SO_VRMLNODE_ADD_FIELD(bboxSize, (-1.0f, -1.0f, -1.0f));
}

SoVRMLShape::~SoVRMLShape() = default;

SbBool
SoVRMLShape::affectsState() const
{
  return FALSE;
}

SbBool
SoVRMLShape::hasMaterial() const
{
  const SoNode * look = appearance.getValue();
  // The type is tested before the cast because the appearance field can hold any kind of node, or
  // none.
  return look && look->isOfType(SoVRMLAppearance::getClassTypeId()) &&
         static_cast<const SoVRMLAppearance *>(look)->material.getValue();
}

void
SoVRMLShape::applyState(SoAction * action)
{
  if (hasMaterial()) return;
  SoState * state = action->getState();
  const SbColor white(1.0f, 1.0f, 1.0f);
  // With the base colour model lighting is left out, so the white set next shows unshaded.
  SoLazyElement::setLightModel(state, SoLazyElement::BASE_COLOR);
  SoLazyElement::setDiffuse(state, this, 1, &white, &packer);
}
