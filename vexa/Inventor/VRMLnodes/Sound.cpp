/*
 * Registers the sound type and sets the default of each field, with equal front and back
 * distances.
 */
#include <Inventor/VRMLnodes/Sound.h>

SO_NODE_SOURCE(Sound)

void
Sound::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(Sound, SoVRMLNode, "VRMLNode");
}

Sound::Sound()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(Sound);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(direction, (0.0f, 0.0f, 1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(intensity, (1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(location, (0.0f, 0.0f, 0.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(maxBack, (10.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(maxFront, (10.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(minBack, (1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(minFront, (1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(priority, (0.0f));
  // No source node is attached at first, so code reading this field has to expect NULL.
  SO_VRMLNODE_ADD_EXPOSED_FIELD(source, (nullptr));
  SO_VRMLNODE_ADD_FIELD(spatialize, (TRUE));
}

Sound::~Sound() = default;
