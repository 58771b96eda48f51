/*
 * Registers the clip's type and sets up its fields: the settings and url as exposed fields, the
 * last two as event outs that no code here sends.
 */
#include <Inventor/VRMLnodes/SoVRMLAudioClip.h>

SO_NODE_SOURCE(SoVRMLAudioClip)

void
SoVRMLAudioClip::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLAudioClip, SoVRMLNode, "VRMLNode");
}

SoVRMLAudioClip::SoVRMLAudioClip()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLAudioClip);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(description, (""));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(loop, (FALSE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(pitch, (1.0f));
  // Both times start at 0; VRML97 ignores a stopTime that is not later than startTime.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(startTime, (SbTime(0.0)));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(stopTime, (SbTime(0.0)));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(url, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_EVENT_OUT(duration_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
}

SoVRMLAudioClip::~SoVRMLAudioClip() = default;
