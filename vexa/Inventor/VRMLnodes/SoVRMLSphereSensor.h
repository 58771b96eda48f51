/*
 * Declares a rotation sensor as data alone, adding no traversal or event handling to its base.
 */
#ifndef VEXA_SOVRMLSPHERESENSOR_H
#define VEXA_SOVRMLSPHERESENSOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 SphereSensor, kept (nothing runs it).
class VEXA_DLL_API SoVRMLSphereSensor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLSphereSensor);

public:
  SoSFBool autoOffset;
  SoSFBool enabled;
  SoSFRotation offset;
  // The constructor registers the three fields from here on as event outs, the three above as
  // exposed fields.
  SoSFBool isActive;
  SoSFRotation rotation_changed;
  SoSFVec3f trackPoint_changed;

  static void initClass();
  SoVRMLSphereSensor();

protected:
  ~SoVRMLSphereSensor() override;
};

#endif
