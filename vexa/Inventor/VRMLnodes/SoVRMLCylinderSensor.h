/*
 * Declares a node that stores the settings and outputs of a drag sensor as fields, with no method
 * that handles events.
 */
#ifndef VEXA_SOVRMLCYLINDERSENSOR_H
#define VEXA_SOVRMLCYLINDERSENSOR_H

#include <Inventor/VRMLnodes/SoVRMLNode.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/fields/SoSFFloat.h>
#include <Inventor/fields/SoSFRotation.h>
#include <Inventor/fields/SoSFVec3f.h>

// A VRML97 CylinderSensor, kept (nothing runs it).
class VEXA_DLL_API SoVRMLCylinderSensor : public SoVRMLNode {
  typedef SoVRMLNode inherited;
  SO_NODE_HEADER(SoVRMLCylinderSensor);

public:
  SoSFBool autoOffset;
  // In radians, like maxAngle, minAngle and offset; 0.262, the starting value, is about 15
  // degrees.
  SoSFFloat diskAngle;
  SoSFBool enabled;
  SoSFFloat maxAngle;
  SoSFFloat minAngle;
  SoSFFloat offset;
  SoSFBool isActive;
  SoSFRotation rotation_changed;
  SoSFVec3f trackPoint_changed;

  static void initClass();
  SoVRMLCylinderSensor();

protected:
  ~SoVRMLCylinderSensor() override;
};

#endif
