/*
 * Declares a node that keeps a sound's placement, ranges and source as fields, and overrides no
 * action. Its source is a node field, so another node can hang here without being a child.
 */
#ifndef VEXA_SOUND_H
#define VEXA_SOUND_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 Sound, kept (nothing plays).
class VEXA_DLL_API Sound : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(Sound);

public:
  SoSFVec3f direction;
  SoSFFloat intensity;
  SoSFVec3f location;
  SoSFFloat maxBack;
  SoSFFloat maxFront;
  SoSFFloat minBack;
  SoSFFloat minFront;
  SoSFFloat priority;
  SoSFNode source;
  SoSFBool spatialize;

  static void initClass();
  Sound();

protected:
  ~Sound() override;
};

#endif
