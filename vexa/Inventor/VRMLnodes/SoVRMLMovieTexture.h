/*
 * Declares a node that stores the urls and playback settings of a movie and overrides no action,
 * so no frame is shown.
 */
#ifndef VEXA_SOVRMLMOVIETEXTURE_H
#define VEXA_SOVRMLMOVIETEXTURE_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFTime.h>

// A VRML97 MovieTexture, kept (nothing plays).
class VEXA_DLL_API SoVRMLMovieTexture : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLMovieTexture);

public:
  SoSFBool loop;
  SoSFFloat speed;
  SoSFTime startTime;
  SoSFTime stopTime;
  SoMFString url;
  SoSFBool repeatS;
  SoSFBool repeatT;
  SoSFTime duration_changed;
  SoSFBool isActive;

  static void initClass();
  SoVRMLMovieTexture();

protected:
  // Protected because nodes go away when their last reference does, not by a delete from outside.
  ~SoVRMLMovieTexture() override;
};

#endif
