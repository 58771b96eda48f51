/*
 * Declares a node that stores the colours, angles and image urls of a backdrop as fields, with no
 * drawing method of its own.
 */
#ifndef VEXA_SOVRMLBACKGROUND_H
#define VEXA_SOVRMLBACKGROUND_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoMFColor.h>
#include <Inventor/fields/SoMFFloat.h>
#include <Inventor/fields/SoMFString.h>
#include <Inventor/fields/SoSFBool.h>

// A VRML97 Background, kept (not drawn).
class VEXA_DLL_API SoVRMLBackground : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLBackground);

public:
  SoSFBool set_bind;
  // Goes with groundColor as skyAngle goes with skyColor: in VRML97 a colour list has one entry
  // more than its angles, so 2 angles need 3 colours.
  SoMFFloat groundAngle;
  SoMFColor groundColor;
  SoMFString backUrl;
  SoMFString bottomUrl;
  SoMFString frontUrl;
  SoMFString leftUrl;
  SoMFString rightUrl;
  SoMFString topUrl;
  SoMFFloat skyAngle;
  SoMFColor skyColor;
  SoSFBool isBound;

  static void initClass();
  SoVRMLBackground();

protected:
  ~SoVRMLBackground() override;
};

#endif
