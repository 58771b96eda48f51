/*
 * Registers the background's type and sets up its fields. The lists start empty except skyColor,
 * which the constructor fills by hand because the macro for lists takes no value.
 */
#include <Inventor/VRMLnodes/SoVRMLBackground.h>

SO_NODE_SOURCE(SoVRMLBackground)

void
SoVRMLBackground::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLBackground, SoVRMLNode, "VRMLNode");
}

SoVRMLBackground::SoVRMLBackground()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLBackground);
  SO_VRMLNODE_ADD_EVENT_IN(set_bind);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(groundAngle, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(groundColor, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(backUrl, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(bottomUrl, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(frontUrl, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(leftUrl, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(rightUrl, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(topUrl, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(skyAngle, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EMPTY_MFIELD(skyColor, SoField::EXPOSED_FIELD);
  {
    // One colour with no skyAngle entry is a complete VRML97 sky: plain black all over.
    const SbColor values[] = {SbColor(0.0f, 0.0f, 0.0f)};
    skyColor.setValues(0, 1, values);
  }
  // Setting values marks a field as changed from its default, so the flag is put back afterwards;
  // in the other order the black would count as set by the user.
  skyColor.setDefault(TRUE);
  SO_VRMLNODE_ADD_EVENT_OUT(isBound);
}

SoVRMLBackground::~SoVRMLBackground() = default;
