/*
 * Registers the movie texture node and gives its fields their defaults; it sets no proxy and has
 * no node fields, so the inherited actions find nothing to traverse.
 */
#include <Inventor/VRMLnodes/SoVRMLMovieTexture.h>

SO_NODE_SOURCE(SoVRMLMovieTexture)

void
SoVRMLMovieTexture::initClass()
{
  SO_NODE_INTERNAL_INIT_CLASS(SoVRMLMovieTexture, SoVRMLNode, "VRMLNode");
}

SoVRMLMovieTexture::SoVRMLMovieTexture()
{
  SO_NODE_INTERNAL_CONSTRUCTOR(SoVRMLMovieTexture);
  SO_VRMLNODE_ADD_EXPOSED_FIELD(loop, (FALSE));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(speed, (1.0f));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(startTime, (SbTime(0.0)));
  SO_VRMLNODE_ADD_EXPOSED_FIELD(stopTime, (SbTime(0.0)));
  SO_VRMLNODE_ADD_EMPTY_MFIELD(url, SoField::EXPOSED_FIELD);
  SO_VRMLNODE_ADD_FIELD(repeatS, (TRUE));
  SO_VRMLNODE_ADD_FIELD(repeatT, (TRUE));
  // Nothing in this class sends a value through these two outputs.
  SO_VRMLNODE_ADD_EVENT_OUT(duration_changed);
  SO_VRMLNODE_ADD_EVENT_OUT(isActive);
}

SoVRMLMovieTexture::~SoVRMLMovieTexture() = default;
