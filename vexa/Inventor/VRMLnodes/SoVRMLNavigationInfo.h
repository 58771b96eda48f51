/*
 * Declares navigation settings as plain fields to be read from outside; the class overrides no
 * action method.
 */
#ifndef VEXA_SOVRMLNAVIGATIONINFO_H
#define VEXA_SOVRMLNAVIGATIONINFO_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>

// A VRML97 NavigationInfo, kept for the viewer.
class VEXA_DLL_API SoVRMLNavigationInfo : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLNavigationInfo);

public:
  // An input, as isBound is an output; this class does not link the two, so setting one leaves the
  // other alone.
  SoSFBool set_bind;
  SoMFFloat avatarSize;
  SoSFBool headlight;
  SoSFFloat speed;
  SoMFString type;
  SoSFFloat visibilityLimit;
  SoSFBool isBound;

  static void initClass();
  SoVRMLNavigationInfo();

protected:
  ~SoVRMLNavigationInfo() override;
};

#endif
