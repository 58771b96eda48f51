/*
 * Declares a node that only stores a sound's url and playback settings; its methods do no more
 * than register the type, construct and destroy.
 */
#ifndef VEXA_SOVRMLAUDIOCLIP_H
#define VEXA_SOVRMLAUDIOCLIP_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFString.h>
#include <Inventor/fields/SoSFTime.h>

// A VRML97 AudioClip, kept (nothing plays).
class VEXA_DLL_API SoVRMLAudioClip : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLAudioClip);

public:
  SoSFString description;
  SoSFBool loop;
  SoSFFloat pitch;
  SoSFTime startTime;
  SoSFTime stopTime;
  SoMFString url;
  // This and isActive are event outs, results for routes to read, unlike the settings above.
  SoSFTime duration_changed;
  SoSFBool isActive;

  static void initClass();
  SoVRMLAudioClip();

protected:
  ~SoVRMLAudioClip() override;
};

#endif
